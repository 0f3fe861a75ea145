#include "records/settings/inifile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "records/settings/settings_file.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// One line of the text: its content runs from begin to end, its line break
// (LF or CRLF, none on a last line without one) from end to next.
struct Line {
    size_t begin;
    size_t end;
    size_t next;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t lf = text.find('\n', begin);
        const size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (end > begin && text[end - 1] == '\r') --end;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

std::optional<std::string_view> SectionName(std::string_view content) {
    content = TrimLeft(content);
    if (content.empty() || content.front() != '[') return std::nullopt;
    const size_t close = content.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(content.substr(1, close - 1));
}

// Offset of the '=' of a "key=value" line, npos for any other line.
size_t EqualsSign(std::string_view content) {
    const std::string_view t = TrimLeft(content);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::string_view::npos;
    return content.find('=');
}

// Where section/key stands in the text, or where it would go.
struct Place {
    std::optional<size_t> sectionEnd;  // the line a new key goes after
    std::optional<size_t> keyLine;
    size_t valueBegin = 0;  // offset in the text
};

Place Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
             std::string_view key) {
    Place place;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view content = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
        if (const auto name = SectionName(content)) {
            if (inSection) break;  // only the first section of that name counts
            inSection = SameName(*name, section);
            if (inSection) place.sectionEnd = i;
            continue;
        }
        if (!inSection) continue;
        const size_t eq = EqualsSign(content);
        if (eq == std::string_view::npos) continue;
        place.sectionEnd = i;
        if (SameName(Trim(content.substr(0, eq)), key)) {
            place.keyLine = i;
            place.valueBegin = lines[i].begin + eq + 1;
            break;
        }
    }
    return place;
}

std::string LineBreakOf(std::string_view text) {
    const size_t lf = text.find('\n');
    return lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
    const auto lines = SplitLines(text);
    const Place place = Locate(text, lines, section, key);
    if (!place.keyLine) return std::nullopt;
    return std::string(text.substr(place.valueBegin, lines[*place.keyLine].end - place.valueBegin));
}

void SetIniValue(std::string& text, std::string_view section, std::string_view key,
                 std::string_view value) {
    std::string clean(value);
    for (char& c : clean)
        if (c == '\r' || c == '\n') c = ' ';

    const auto lines = SplitLines(text);
    const Place place = Locate(text, lines, section, key);
    if (place.keyLine) {
        text.replace(place.valueBegin, lines[*place.keyLine].end - place.valueBegin, clean);
        return;
    }
    const std::string br = LineBreakOf(text);
    const std::string entry = std::string(key) + "=" + clean + br;
    // A last line without its line break gets one first; a lone CR at the
    // very end is the first half of a CRLF and only lacks its LF.
    const std::string closeLastLine = text.empty() || text.back() == '\n' ? ""
                                      : text.back() == '\r'               ? "\n"
                                                                          : br;
    if (place.sectionEnd) {
        const Line& after = lines[*place.sectionEnd];
        const bool last = after.next == text.size();
        text.insert(after.next, (last ? closeLastLine : "") + entry);
        return;
    }
    text += closeLastLine + "[" + std::string(section) + "]" + br + entry;
}

void RemoveIniValue(std::string& text, std::string_view section, std::string_view key) {
    const auto lines = SplitLines(text);
    std::vector<Line> gone;
    bool inSection = false;
    for (const Line& line : lines) {
        const std::string_view content =
            std::string_view(text).substr(line.begin, line.end - line.begin);
        if (const auto name = SectionName(content)) {
            if (inSection) break;
            inSection = SameName(*name, section);
            continue;
        }
        const size_t eq = EqualsSign(content);
        if (inSection && eq != std::string_view::npos && SameName(Trim(content.substr(0, eq)), key))
            gone.push_back(line);
    }
    for (auto line = gone.rbegin(); line != gone.rend(); ++line)
        text.erase(line->begin, line->next - line->begin);
}

std::vector<IniSectionLine> IniSectionLines(std::string_view text, std::string_view section) {
    std::vector<IniSectionLine> found;
    const auto lines = SplitLines(text);
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view content = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
        if (const auto name = SectionName(content)) {
            if (inSection) break;
            inSection = SameName(*name, section);
            continue;
        }
        const std::string_view trimmed = Trim(content);
        if (!inSection || trimmed.empty() || trimmed.front() == ';') continue;
        const int number = static_cast<int>(i) + 1;
        const size_t eq = EqualsSign(content);
        if (eq == std::string_view::npos)
            found.push_back({number, std::string(trimmed), std::nullopt});
        else
            found.push_back({number, std::string(Trim(content.substr(0, eq))),
                             std::string(content.substr(eq + 1))});
    }
    return found;
}

std::string ReadIniString(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view def) {
    return FindIniValue(text, section, key).value_or(std::string(def));
}

int32_t ReadIniInteger(std::string_view text, std::string_view section, std::string_view key,
                       int32_t def) {
    const auto value = FindIniValue(text, section, key);
    if (!value) return def;
    return ParseIniInteger(*value).value_or(def);
}

std::optional<int32_t> ParseIniInteger(std::string_view text) {
    text = Trim(text);
    uint64_t base = 10;
    bool negative = false;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with("$")) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("+") || text.starts_with("-")) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;

    constexpr uint64_t limit = uint64_t{1} << 31;  // magnitude of the most negative value
    uint64_t value = 0;
    for (const char c : text) {
        uint64_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint64_t>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<uint64_t>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<uint64_t>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > limit) return std::nullopt;
    }
    if (negative) return static_cast<int32_t>(-static_cast<int64_t>(value));
    if (value == limit) return std::nullopt;
    return static_cast<int32_t>(value);
}

IniWriteError::IniWriteError(const std::string& path, const std::string& reason)
    : std::runtime_error(path + " に書き込めません" + (reason.empty() ? "" : "\n" + reason)) {}

void TellOnStandardError(const IniWriteError& error) {
    std::string text = error.what();
    for (size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, ": ");
    std::fprintf(stderr, "wispet: %s\n", text.c_str());
}

FileRead TIniFile::Read(std::string& text, std::string& why) const {
    return ReadSettingsFile(path_, text, why);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
    std::string text, why;
    Read(text, why);
    return ReadIniString(text, section, key, def);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    std::string text, why;
    Read(text, why);
    return ReadIniInteger(text, section, key, def);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Update([&](std::string& text) { SetIniValue(text, section, key, value); });
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::Update(const std::function<void(std::string&)>& change) {
    const auto folder = std::filesystem::path(path_).parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error)
        throw IniWriteError(path_,
                            "cannot make the folder " + folder.string() + ": " + error.message());
    try {
        UpdateSettingsFile(path_, change);
    } catch (const SettingsFileError& error) {
        throw IniWriteError(path_, error.what());
    }
}
