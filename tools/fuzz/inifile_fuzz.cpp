// libFuzzer target for the settings file: any bytes can be read without
// harm, and writing the twelve high-score keys into them, then reading them
// back, gives the values written while every other line stays as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "records/settings/inifile.h"

namespace {

const char* const Section = "HiScore";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The lines of the text with the table's own lines left out: "[HiScore]"
// headers and name0..score5 lines inside such sections. Line ends are kept,
// but the last line is compared without one, since a write may end it.
std::vector<std::string> OtherLines(std::string_view text) {
    std::vector<std::string> lines;
    bool inTable = false;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(begin, end - begin);
        begin = end;
        const std::string_view content = Trim(line.substr(0, line.find('\n')));
        if (!content.empty() && content.front() == '[' &&
            content.find(']') != std::string_view::npos) {
            const std::string_view name = content.substr(1, content.find(']') - 1);
            inTable = Lower(Trim(name)) == "hiscore";
            if (inTable) continue;
        } else if (inTable && content.find('=') != std::string_view::npos) {
            const std::string key = Lower(Trim(content.substr(0, content.find('='))));
            if (key.size() == 5 + (key[0] == 's') &&
                (key.rfind("name", 0) == 0 || key.rfind("score", 0) == 0) && key.back() >= '0' &&
                key.back() <= '5')
                continue;
        }
        lines.emplace_back(line);
    }
    if (!lines.empty()) {
        std::string& last = lines.back();
        while (!last.empty() && (last.back() == '\n' || last.back() == '\r')) last.pop_back();
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Reading anything is harmless.
    for (int i = 0; i < 6; ++i) {
        FindIniValue(text, Section, "name" + std::to_string(i));
        if (auto score = FindIniValue(text, Section, "score" + std::to_string(i)))
            ParseIniInteger(*score);
    }
    ParseIniInteger(text);

    // Names and scores drawn from the input itself, with every byte but line breaks.
    std::string names[6], scores[6];
    for (int i = 0; i < 6; ++i) {
        for (size_t k = i; k < size && names[i].size() < 4; k += 7)
            if (data[k] != '\n' && data[k] != '\r') names[i] += static_cast<char>(data[k]);
        scores[i] = std::to_string(static_cast<int32_t>(size * 2654435761u + i * 977u));
    }
    std::string written = text;
    for (int i = 0; i < 6; ++i) {
        SetIniValue(written, Section, "name" + std::to_string(i), names[i]);
        SetIniValue(written, Section, "score" + std::to_string(i), scores[i]);
    }
    for (int i = 0; i < 6; ++i) {
        const auto name = FindIniValue(written, Section, "name" + std::to_string(i));
        const auto score = FindIniValue(written, Section, "score" + std::to_string(i));
        if (!name || *name != names[i]) std::abort();
        if (!score || ParseIniInteger(*score) != std::stoi(scores[i])) std::abort();
    }
    if (OtherLines(text) != OtherLines(written)) std::abort();
    return 0;
}
