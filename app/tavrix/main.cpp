// Tavrix: the windows come with the shell; for now the program starts and exits cleanly.
int main() { return 0; }
