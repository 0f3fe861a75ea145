#include "app/input/kept_bindings.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <type_traits>

#include "app/input/key_words.h"

namespace {

// A command's line of one section, read.
template <typename Bound>
struct Taken {
    int number;
    Command command;
    std::vector<Bound> bound;
};

const CommandRow* BindableNamed(const std::string& name) {
    for (const CommandRow& row : CommandRows)
        if (row.binding && name == row.name) return &row;
    return nullptr;
}

// One section of bindings, [Keys] (of KeyChord) or [Pad] (of PadButton),
// taken into `bindings`.
template <typename Bound>
class SectionReader {
  public:
    SectionReader(Bindings& bindings, std::string_view section, const std::string& path,
                  std::vector<std::string>* faults)
        : bindings_(bindings), section_(section), path_(path), faults_(faults) {}

    void Read(std::string_view text) {
        const BoundSection read = ReadBoundSection(text, section_);
        for (const BoundLineFault& fault : read.faults) Tell(fault.number, fault.why);
        std::vector<Taken<Bound>> taken;
        for (const BoundLine& line : read.lines)
            if (std::optional<Taken<Bound>> one = Take(line)) taken.push_back(*one);
        for (const Taken<Bound>& line : taken) Set(line.command, line.bound);
        // Where two commands share a key now, the later line gives way (a
        // command at its defaults comes first), until none do.
        while (const auto given = GivingWay(taken)) {
            const auto& [line, key, holder] = *given;
            Tell(line->number, std::string(WordOf(key)) + " is the " + Thing() + " of " +
                                   RowOf(holder).name + "; " + RowOf(line->command).name +
                                   " keeps its default " + Things());
            Set(line->command, Defaults(line->command));
            taken.erase(taken.begin() + (line - taken.data()));
        }
    }

  private:
    std::optional<Taken<Bound>> Take(const BoundLine& line) {
        const CommandRow* row = BindableNamed(line.command);
        if (!row) {
            Tell(line.number, "no command is named " + line.command);
            return std::nullopt;
        }
        Taken<Bound> taken{line.number, row->command, {}};
        for (const std::string& word : line.words) {
            const std::optional<Bound> bound = Parsed(word);
            const auto again = [&](const Bound& b) { return bound && Same(b, *bound); };
            const std::string why = !bound ? word + " is no " + Thing()
                                    : std::any_of(taken.bound.begin(), taken.bound.end(), again)
                                        ? "it binds " + word + " twice"
                                        : std::string();
            if (!why.empty()) {
                Tell(line.number, why + "; " + line.command + " keeps its default " + Things());
                return std::nullopt;
            }
            taken.bound.push_back(*bound);
        }
        return taken;
    }

    // The latest line whose command shares one of its keys with another
    // command (at its defaults, or of a line before it); the key and that
    // other command.
    std::optional<std::tuple<const Taken<Bound>*, Bound, Command>> GivingWay(
        const std::vector<Taken<Bound>>& taken) const {
        for (auto line = taken.rbegin(); line != taken.rend(); ++line)
            for (const Bound& key : line->bound)
                if (const std::optional<Command> holder = bindings_.HolderOf(key, line->command))
                    return std::tuple{&*line, key, *holder};
        return std::nullopt;
    }

    void Tell(int number, const std::string& why) const {
        if (faults_)
            faults_->push_back(path_ + ": line " + std::to_string(number) + " of [" +
                               std::string(section_) + "]: " + why);
    }

    static constexpr bool Keys = std::is_same_v<Bound, KeyChord>;
    static std::string Thing() { return Keys ? "key" : "button"; }
    static std::string Things() { return Keys ? "keys" : "buttons"; }
    static std::optional<Bound> Parsed(const std::string& word) {
        if constexpr (Keys)
            return KeyOfWord(word);
        else
            return ButtonOfWord(word);
    }
    // Whether a press can be both.
    static bool Same(const Bound& a, const Bound& b) {
        if constexpr (Keys)
            return Overlap(a, b);
        else
            return a == b;
    }
    void Set(Command command, const std::vector<Bound>& bound) {
        if constexpr (Keys)
            bindings_.SetKeys(command, bound);
        else
            bindings_.SetButtons(command, bound);
    }
    static std::vector<Bound> Defaults(Command command) {
        const Bindings defaults;
        if constexpr (Keys) {
            const auto keys = defaults.KeysOf(command);
            return {keys.begin(), keys.end()};
        } else {
            const auto buttons = defaults.ButtonsOf(command);
            return {buttons.begin(), buttons.end()};
        }
    }

    Bindings& bindings_;
    std::string_view section_;
    const std::string& path_;
    std::vector<std::string>* faults_;
};

}  // namespace

Bindings ReadBindings(std::string_view text, const std::string& path,
                      std::vector<std::string>* faults) {
    Bindings bindings;
    SectionReader<KeyChord>(bindings, KeysSection, path, faults).Read(text);
    SectionReader<PadButton>(bindings, PadSection, path, faults).Read(text);
    return bindings;
}

BoundWords WordsOf(const Bindings& bindings) {
    BoundWords words;
    for (const CommandRow& row : CommandRows) {
        if (!row.binding) continue;
        if (!bindings.KeysAreDefault(row.command))
            for (const KeyChord& key : bindings.KeysOf(row.command))
                words.keys[row.name].push_back(WordOf(key));
        if (!bindings.ButtonsAreDefault(row.command))
            for (const PadButton button : bindings.ButtonsOf(row.command))
                words.pad[row.name].push_back(WordOf(button));
    }
    return words;
}
