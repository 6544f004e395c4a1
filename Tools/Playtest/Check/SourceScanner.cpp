/*
 * Searches C++ sources as plain text, with regular expressions and no parser, for names that must
 * exist in the assets. A first pass over the files collects the data fields declared as keys, and
 * a second finds calls, event handlers and save keys. Follow traces what a call or a comparison
 * names back to literals, which NoteLiterals records as key uses, and reports what it cannot
 * trace.
 */
#include "Tools/Playtest/Check/SourceScanner.h"

#include "Engine/Core/Files.h"

#include <fmt/core.h>

#include <ranges>
#include <regex>

namespace Playtest {

namespace {

constexpr std::array SourceFolders{"Game", "Verolith"};

/// A function whose first argument is a name, and the kind of that name.
struct NamingCall {
    // An opening that ends in a quote matches only calls that pass a literal directly; the others
    // match whatever the argument is.
    std::string_view opening;
    const char* kind;
};

constexpr std::array NamingCalls{NamingCall{"PlaySound(", "sound"}, NamingCall{"Localizer::Translate(", "text"},
    NamingCall{"Localizer::TryGetLocalization(", "text"}, NamingCall{"SetText(\"", "text"},
    NamingCall{"SetTrigger(", "animationTrigger"}, NamingCall{"SetBool(\"", "animationBool"},
    NamingCall{"SetFloat(\"", "animationFloat"}, NamingCall{"AddOneTimeCallback(", "animationEvent"}};

/// A label that translates itself passes its own wording, which data does not declare as a key.
constexpr std::string_view OwnWording = "Label().Value()";

// The range searches as it is walked and refers to both arguments, so text and pattern must
// outlive it.
auto Matches(const std::string& text, const std::regex& pattern)
{
    return std::ranges::subrange(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator());
}

// Reads up to the first comma or closing bracket that is outside quotes and nested brackets. From
// `Pick("a,b", c), 2)` it returns `Pick("a,b", c)`: the first comma is quoted, the second is at
// depth 1, and the third ends it. Without such an end, the rest of the text is returned.
std::string FirstArgument(const std::string& text, std::size_t start)
{
    std::size_t end = start;
    bool isQuoted = false;
    for (int depth = 0; end < text.size(); ++end) {
        isQuoted ^= text[end] == '"';
        if (isQuoted)
            continue;
        if (depth == 0 && (text[end] == ',' || text[end] == ')'))
            break;
        depth += (text[end] == '(') - (text[end] == ')');
    }
    return text.substr(start, end - start);
}

}

SourceScanner::SourceScanner(const std::filesystem::path& root)
{
    std::vector<Source> sources;
    for (const char* folder : SourceFolders) {
        // With an error code, a folder that is not there yields an empty range instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                sources.push_back({entry.path().lexically_relative(root).generic_string(), Engine::ReadFile(entry)});
        }
    }
    // Directories are listed in no fixed order, and sorting gives the same problems in the same
    // order on each run.
    std::ranges::sort(sources, {}, &Source::file);

    // All files are noted before any is scanned, because a field may be declared in one file and
    // used in another.
    for (const Source& source : sources)
        NoteDataFields(source);
    for (const Source& source : sources) {
        ScanCalls(source);
        ScanEventHandlers(source);
        ScanSaveKeys(source);
    }
}

std::string SourceScanner::Source::Where(std::size_t offset) const
{
    return fmt::format("{}:{}", file, 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

void SourceScanner::NoteDataFields(const Source& source)
{
    // From `.Key("hit", HitSound, "sound")` it takes the C++ name HitSound and files it under the
    // kind "sound".
    static const std::regex declaration(R"re(\.Key\(\s*"\w+",\s*(\w+),\s*"(\w+)"\))re");
    if (source.text.find(".Key(") == std::string::npos)
        return;
    for (const std::smatch& match : Matches(source.text, declaration))
        _dataFields[match[2]].insert(match[1]);
}

void SourceScanner::ScanCalls(const Source& source)
{
    const std::string& text = source.text;
    for (const auto& [opening, kind] : NamingCalls) {
        // The argument starts after the bracket and not after the opening, so that a quote
        // belonging to the opening stays part of the literal.
        for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1))
            Follow(source, at, FirstArgument(text, text.find('(', at) + 1), kind);
    }
}

void SourceScanner::ScanEventHandlers(const Source& source)
{
    static const std::regex handler(R"(::\w*AnimationEvent\(const std::string& (\w+)\))");
    if (source.text.find("AnimationEvent(") == std::string::npos)
        return;
    for (const std::smatch& match : Matches(source.text, handler)) {
        const std::size_t start = match.position();
        // The body is taken to end at the first closing brace at the start of a line.
        const std::string body = source.text.substr(start, source.text.find("\n}", start) - start);
        const std::regex comparison(match.str(1) + R"( [!=]= ("\w+"|\w+))");
        // Positions in the body start from 0, so adding `start` turns them back into positions in
        // the file.
        for (const std::smatch& compared : Matches(body, comparison))
            Follow(source, start + compared.position(), compared[1], "animationEvent");
    }
}

void SourceScanner::ScanSaveKeys(const Source& source)
{
    static const std::regex constant(R"re(constexpr const char\* \w+Key = "(\w+)")re");
    // Constants whose names end in Key count as save keys only in a file that mentions ISaveLoad.
    if (source.text.find("ISaveLoad") == std::string::npos)
        return;
    for (const std::smatch& match : Matches(source.text, constant))
        _keyUses.push_back({"saveId", match[1], source.Where(match.position())});
}

// Tries the simplest explanation first: literals in the argument itself, then for each identifier
// a constant of this file, a data field of the same kind, or a string parameter. The first one
// that fits settles the argument.
void SourceScanner::Follow(
    const Source& source, std::size_t offset, const std::string& argument, const std::string& kind)
{
    static const std::regex identifier(R"([A-Za-z_]\w*)");
    // The search for calls also finds the functions' own declarations, which show a type where a
    // call has a value.
    const bool isDeclaration = argument.find("std::string") != std::string::npos;
    const bool isShaderProperty = argument.starts_with("\"_");
    const std::string where = source.Where(offset);
    if (isDeclaration || isShaderProperty || argument == OwnWording || NoteLiterals(argument, kind, where))
        return;

    for (const std::smatch& match : Matches(argument, identifier)) {
        const std::string name = match.str();
        std::smatch constant;
        // For `constexpr const char* Hit = "Punch";` the second group holds the text after the
        // equals sign, and the use is placed at the constant, not at the call.
        if (std::regex_search(source.text, constant, std::regex(R"(constexpr [^;=(]*\b)" + name + "( =|\\{)([^;]*);"))
            && NoteLiterals(constant[2], kind, source.Where(constant.position())))
            return;
        const std::regex parameter("std::string(_view|&) " + name + "[,)]");
        if (_dataFields[kind].contains(name) || std::regex_search(source.text, parameter))
            return;
    }
    _problems.push_back(fmt::format(
        "{}: expected a literal, a constant or a Key field of the kind '{}', found '{}'", where, kind, argument));
}

// Notes each literal, so `big ? "Roar" : "Growl"` gives two uses. An empty literal settles the
// argument but names nothing to look up.
bool SourceScanner::NoteLiterals(const std::string& text, const std::string& kind, const std::string& where)
{
    static const std::regex literal(R"re("([^"]*)")re");
    bool hasLiteral = false;
    for (const std::smatch& match : Matches(text, literal)) {
        hasLiteral = true;
        if (match.length(1) > 0)
            _keyUses.push_back({kind, match[1], where});
    }
    return hasLiteral;
}

}
