// Uploader: its window comes with its own work; for now the program starts and exits cleanly.
int main() { return 0; }
