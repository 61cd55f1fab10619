#pragma once
// The per-user INI text: [Section] headers and key=value lines, names compared without regard to
// letter case (first spelling kept), entries in insertion order. Any text survives a round trip;
// parsing is lenient and never fails.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sys {

using SettingList = std::vector<std::pair<std::string, std::string>>;

// The key under which two names compare equal, as the Windows registry compares them: letter case
// folded for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; other bytes kept as they are.
std::string foldName(std::string_view name);

class IniDocument {
public:
    static IniDocument parse(std::string_view text);
    std::string toText() const;

    const std::string* find(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;
    SettingList entries(std::string_view section) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    bool erase(std::string_view section, std::string_view key);
    bool eraseSection(std::string_view section);

private:
    struct Entry {
        std::string key;
        std::string folded;
        std::string value;
    };
    struct Section {
        std::string name;
        std::string folded;
        std::vector<Entry> entries;
    };

    Section* findSection(std::string_view folded);
    const Section* findSection(std::string_view folded) const;
    Section& sectionFor(std::string_view name);

    std::vector<Section> sections_;
};

}  // namespace sys
