#pragma once
// The original's drive, folder and file lists over platform/files. The "drives" here are the
// file system root and the user's home folder. Folder values end in '/'. A Drive no drive holds
// raises 68, a Path that is no folder 76, a bad ListIndex 380.
#include "platform/forms/list_items.h"

#include <string>
#include <string_view>
#include <vector>

namespace forms {

constexpr int ErrDeviceUnavailable = 68;

// DriveListBox: List holds the drives; choosing one (code or user) sets Drive and runs Change.
class DriveListBox : public ListControl {
public:
    DriveListBox(Form* form, std::string name);
    std::string_view typeName() const override { return "DriveListBox"; }

    const std::string& drive() const { return drive_; }
    // Any path selects the drive that holds it (the longest matching one); Windows drive
    // letters map as files::mapPath maps them.
    void setDrive(std::string_view path);

    Event<> Change;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void fireListEvent() override;

private:
    std::string drive_;
};

// DirListBox: List(-1) is Path itself, List(-2) its parent and so on up to the root; List(0) to
// List(ListCount - 1) are Path's subfolders (full paths, sorted without regard to case).
// ListIndex -1 is Path; a new Path runs Change and sets ListIndex back to -1.
class DirListBox : public Control {
public:
    DirListBox(Form* form, std::string name);  // Path starts at the current folder
    std::string_view typeName() const override { return "DirListBox"; }
    bool canFocus() const override { return true; }

    const std::string& path() const { return path_; }
    void setPath(std::string_view path);
    int listCount() const { return static_cast<int>(subfolders_.size()); }
    std::string list(int index) const;  // "" outside the list
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);  // -(levels of Path) to ListCount - 1; Click on a change
    // Reads the subfolders again.
    void refresh();

    // The user clicks an entry (Click) or opens it with a double click or Enter (Click, then
    // Path and Change).
    bool userSelect(int index);
    bool userOpen(int index);

    Event<> Change;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void clickAction() override {}  // Click comes from choices only
    void keyAction(int keyCode, int shift) override;
    void charAction(int keyAscii) override;

private:
    int levels() const { return static_cast<int>(ancestors_.size()); }
    void relist();
    void openFolder(const std::string& folder);

    std::string path_;
    std::vector<std::string> ancestors_;  // Path first, the root last
    std::vector<std::string> subfolders_;
    int listIndex_ = -1;
};

// FileListBox: the files of Path matching Pattern (";"-separated wildcards) whose attributes the
// Archive/Hidden/Normal/ReadOnly/System flags let through, sorted without regard to case.
// A new Path runs PathChange, a new Pattern PatternChange; both list afresh with nothing selected.
class FileListBox : public ListControl {
public:
    FileListBox(Form* form, std::string name);  // Path starts at the current folder
    std::string_view typeName() const override { return "FileListBox"; }

    using ListControl::multiSelect;
    using ListControl::selCount;
    using ListControl::selected;
    using ListControl::setMultiSelect;
    using ListControl::setSelected;

    const std::string& path() const { return path_; }
    void setPath(std::string_view path);
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern);
    // The selected file's name ("" when none).
    std::string fileName() const { return list(listIndex()); }
    // A folder part sets Path, a wildcard name sets Pattern, a plain name selects that file.
    void setFileName(std::string_view name);
    bool archive() const { return archive_; }
    void setArchive(bool on);
    bool hidden() const { return hidden_; }
    void setHidden(bool on);
    bool normal() const { return normal_; }
    void setNormal(bool on);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    bool system() const { return system_; }
    void setSystem(bool on);
    // Lists the folder again.
    void refresh();

    Event<> PathChange;
    Event<> PatternChange;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    void relist();
    bool shows(const std::string& name) const;
    void setAttributeFlag(bool& flag, bool on, std::string_view property);

    std::string path_;
    std::string pattern_ = "*.*";
    bool archive_ = true;
    bool hidden_ = false;
    bool normal_ = true;
    bool readOnly_ = true;
    bool system_ = false;
};

}  // namespace forms
