#include "platform/forms/file_controls.h"

#include "platform/files/attributes.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/validate.h"
#include "platform/rt/error.h"
#include "platform/rt/wildcard.h"

#include <algorithm>
#include <cstdlib>

namespace forms {

namespace {

// An absolute folder path without "." and ".." parts, ending in '/'.
std::string normalFolder(std::string_view path) {
    std::string mapped = files::mapPath(path);
    if (mapped.empty()) rt::raise(rt::ErrPathNotFound);
    if (mapped.front() != '/') mapped = files::currentDir() + mapped;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < mapped.size()) {
        std::size_t end = std::min(mapped.find('/', start), mapped.size());
        std::string part = mapped.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    std::string out = "/";
    for (const auto& p : parts)
        out += p + "/";
    return out;
}

// The real spelling of an existing folder; 76 when there is none.
std::string existingFolder(std::string_view path) {
    std::string real = files::resolve(normalFolder(path));
    if (!files::isFolder(real)) rt::raise(rt::ErrPathNotFound);
    return files::withTrailingSlash(real);
}

// The current folder, or the root when it is gone.
std::string startFolder() {
    try {
        return existingFolder(files::currentDir());
    } catch (const rt::Error&) {
        return "/";
    }
}

// The folder itself first, then each parent up to "/".
std::vector<std::string> ancestorsOf(const std::string& folder) {
    std::vector<std::string> out{folder};
    std::string p = folder;
    while (p.size() > 1) {
        p = p.substr(0, p.find_last_of('/', p.size() - 2) + 1);
        out.push_back(p);
    }
    return out;
}

std::vector<std::string> drives() {
    std::vector<std::string> out{"/"};
    const char* home = std::getenv("HOME");
    if (home && *home) {
        std::string h = files::withTrailingSlash(home);
        if (h != "/") out.push_back(h);
    }
    return out;
}

// Hidden marker files that carry the archive attribute, never shown as files.
bool isArchiveMarker(const std::string& name) {
    constexpr std::string_view suffix = ".tavrix-archive";
    return name.size() > suffix.size() + 1 && name.front() == '.' && name.ends_with(suffix);
}

}  // namespace

// DriveListBox

DriveListBox::DriveListBox(Form* form, std::string name) : ListControl(form, std::move(name)) {
    setItems(drives());
    setDrive(files::currentDir());
}

void DriveListBox::setDrive(std::string_view path) {
    std::string mapped = files::mapPath(path);
    if (mapped.empty() || mapped.front() != '/') rt::raise(ErrDeviceUnavailable);
    mapped = files::withTrailingSlash(mapped);
    int best = -1;
    for (int i = 0; i < listCount(); ++i)
        if (mapped.starts_with(list(i)) && (best < 0 || list(i).size() > list(best).size())) best = i;
    if (best < 0) rt::raise(ErrDeviceUnavailable);
    setListIndex(best);
}

void DriveListBox::fireListEvent() {
    if (assign(drive_, list(listIndex()), "Drive")) fire(Change);
}

const PropertyTable<Control>& DriveListBox::propertyTable() const { return properties(); }

const PropertyTable<Control>& DriveListBox::properties() {
    using Row = PropertyTable<Control>::Row;
    static const PropertyTable<Control> table(
        &ListControl::listProperties(),
        {
            Row{"Drive", [](const Control& c) { return static_cast<const DriveListBox&>(c).drive(); },
                [](Control& c, std::string_view t) { static_cast<DriveListBox&>(c).setDrive(t); }},
        });
    return table;
}

// DirListBox

DirListBox::DirListBox(Form* form, std::string name) : Control(form, std::move(name)) {
    setBackColor(rt::syscolor::WindowBackground);
    setForeColor(rt::syscolor::WindowText);
    path_ = startFolder();
    relist();
}

void DirListBox::relist() {
    ancestors_ = ancestorsOf(path_);
    subfolders_.clear();
    for (auto& name : files::dirFolders(path_))
        subfolders_.push_back(path_ + name + "/");
    listIndex_ = -1;
    changed("List");
    changed("ListIndex");
}

void DirListBox::openFolder(const std::string& folder) {
    try {
        setPath(folder);
    } catch (const rt::Error&) {
        // A folder that vanished since the listing is simply not opened.
    }
}

void DirListBox::setPath(std::string_view path) {
    std::string real = existingFolder(path);
    if (real == path_) return;
    path_ = std::move(real);
    changed("Path");
    relist();
    fire(Change);
}

void DirListBox::refresh() {
    relist();
    Control::refresh();
}

std::string DirListBox::list(int index) const {
    if (index >= 0 && index < listCount()) return subfolders_[static_cast<std::size_t>(index)];
    if (index < 0 && -index <= levels()) return ancestors_[static_cast<std::size_t>(-index - 1)];
    return {};
}

void DirListBox::setListIndex(int index) {
    detail::checkRange(index, -levels(), listCount() - 1);
    if (assign(listIndex_, index, "ListIndex")) fire(Click);
}

bool DirListBox::userSelect(int index) {
    if (!acceptsUser() || index < -levels() || index >= listCount()) return false;
    detail::EntryScope scope(true);
    userFocus();
    assign(listIndex_, index, "ListIndex");
    fire(Click);
    return true;
}

bool DirListBox::userOpen(int index) {
    detail::EntryScope scope(true);
    if (!userSelect(index)) return false;
    openFolder(list(index));
    return true;
}

void DirListBox::keyAction(int keyCode, int) {
    int target = listIndex_;
    switch (keyCode) {
        case vbKeyUp: target = listIndex_ - 1; break;
        case vbKeyDown: target = listIndex_ + 1; break;
        case vbKeyHome: target = -levels(); break;
        case vbKeyEnd: target = listCount() - 1; break;
        default: return;
    }
    target = std::clamp(target, -levels(), listCount() - 1);
    if (target != listIndex_) setListIndex(target);
}

void DirListBox::charAction(int keyAscii) {
    if (keyAscii == vbKeyReturn) openFolder(list(listIndex_));
}

const PropertyTable<Control>& DirListBox::propertyTable() const { return properties(); }

const PropertyTable<Control>& DirListBox::properties() {
    using Row = PropertyTable<Control>::Row;
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            Row{"Path", [](const Control& c) { return static_cast<const DirListBox&>(c).path(); },
                [](Control& c, std::string_view t) { static_cast<DirListBox&>(c).setPath(t); }},
            prop<Control>("ListCount", &DirListBox::listCount, nullptr),
            prop<Control>("ListIndex", &DirListBox::listIndex, &DirListBox::setListIndex),
            Row{"List",
                {},
                {},
                [](const Control& c, int i) { return static_cast<const DirListBox&>(c).list(i); }},
        });
    return table;
}

// FileListBox

FileListBox::FileListBox(Form* form, std::string name) : ListControl(form, std::move(name)) {
    path_ = startFolder();
    relist();
}

bool FileListBox::shows(const std::string& name) const {
    if (!rt::wildcardMatch(name, pattern_.empty() ? std::string_view("*") : std::string_view(pattern_)))
        return false;
    bool dotName = name.front() == '.';
    if (dotName && (!hidden_ || isArchiveMarker(name))) return false;
    // With Archive, Normal and ReadOnly on, only Hidden and System can hold a file back.
    if (archive_ && normal_ && readOnly_ && !system_) return true;
    int attr = 0;
    try {
        attr = files::getAttr(path_ + name);
    } catch (const rt::Error&) {
        return false;  // gone since the listing
    }
    if (((attr & files::AttrHidden) && !hidden_) || ((attr & files::AttrSystem) && !system_)) return false;
    int kinds = attr & (files::AttrReadOnly | files::AttrHidden | files::AttrSystem | files::AttrArchive);
    if (kinds == 0) return normal_;
    return ((attr & files::AttrReadOnly) && readOnly_) || ((attr & files::AttrArchive) && archive_) ||
           ((attr & files::AttrHidden) && hidden_) || ((attr & files::AttrSystem) && system_);
}

void FileListBox::relist() {
    std::vector<files::detail::FolderEntry> entries;
    std::vector<std::string> names;
    if (files::detail::listFolder(path_, entries))
        for (auto& e : entries)
            if (!e.folder && shows(e.name)) names.push_back(std::move(e.name));
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return rt::fileNameLess(a, b); });
    setItems(std::move(names));
}

void FileListBox::refresh() {
    relist();
    Control::refresh();
}

void FileListBox::setPath(std::string_view path) {
    std::string real = existingFolder(path);
    if (real == path_) return;
    path_ = std::move(real);
    changed("Path");
    relist();
    fire(PathChange);
}

void FileListBox::setPattern(std::string pattern) {
    if (!assign(pattern_, std::move(pattern), "Pattern")) return;
    relist();
    fire(PatternChange);
}

void FileListBox::setFileName(std::string_view name) {
    auto [folder, file] = files::splitAtLastSeparator(name);
    if (!folder.empty()) setPath(folder);
    if (rt::hasWildcards(file))
        setPattern(file);
    else if (!file.empty())
        setListIndex(findExact(file));
}

void FileListBox::setAttributeFlag(bool& flag, bool on, std::string_view property) {
    if (assign(flag, on, property)) relist();
}

void FileListBox::setArchive(bool on) { setAttributeFlag(archive_, on, "Archive"); }
void FileListBox::setHidden(bool on) { setAttributeFlag(hidden_, on, "Hidden"); }
void FileListBox::setNormal(bool on) { setAttributeFlag(normal_, on, "Normal"); }
void FileListBox::setReadOnly(bool on) { setAttributeFlag(readOnly_, on, "ReadOnly"); }
void FileListBox::setSystem(bool on) { setAttributeFlag(system_, on, "System"); }

const PropertyTable<Control>& FileListBox::propertyTable() const { return properties(); }

const PropertyTable<Control>& FileListBox::properties() {
    using Row = PropertyTable<Control>::Row;
    static const PropertyTable<Control> table(
        &ListControl::listProperties(),
        {
            Row{"Path", [](const Control& c) { return static_cast<const FileListBox&>(c).path(); },
                [](Control& c, std::string_view t) { static_cast<FileListBox&>(c).setPath(t); }},
            prop<Control>("Pattern", &FileListBox::pattern, &FileListBox::setPattern),
            Row{"FileName", [](const Control& c) { return static_cast<const FileListBox&>(c).fileName(); },
                [](Control& c, std::string_view t) { static_cast<FileListBox&>(c).setFileName(t); }},
            prop<Control>("Archive", &FileListBox::archive, &FileListBox::setArchive),
            prop<Control>("Hidden", &FileListBox::hidden, &FileListBox::setHidden),
            prop<Control>("Normal", &FileListBox::normal, &FileListBox::setNormal),
            prop<Control>("ReadOnly", &FileListBox::readOnly, &FileListBox::setReadOnly),
            prop<Control>("System", &FileListBox::system, &FileListBox::setSystem),
            prop<Control>("MultiSelect", &FileListBox::multiSelect, &FileListBox::setMultiSelect),
            prop<Control>("SelCount", &FileListBox::selCount, nullptr),
            Row{"Selected",
                {},
                {},
                [](const Control& c, int i) {
                    return toPropertyText(static_cast<const FileListBox&>(c).selected(i));
                },
                [](Control& c, int i, std::string_view t) {
                    static_cast<FileListBox&>(c).setSelected(i, fromPropertyText<bool>(t));
                }},
        });
    return table;
}

}  // namespace forms
