/*
 * Makes repeatable lists of editing steps from a seed and turns them into text and back. One table
 * ties each kind to its name and weight: MakeSteps draws kinds by weight, DescribeSteps writes the
 * names and ParseSteps looks them up again. No state is kept between calls, so a list depends on
 * its arguments and the table alone.
 */
#include "RandomEditing/Steps.hpp"

#include <charconv>
#include <random>

namespace RandomEditing {

namespace {

struct KindInfo {
    StepKind kind;
    std::string_view name;
    /// How often the kind comes, against the others.
    UInt32 weight;
};

// The weights sum to 85: about 12 steps in 85 are draws and 1 is a save. Names must stay free of
// blanks and colons, at which ParseSteps cuts.
constexpr KindInfo Kinds[] = {
    {StepKind::Draw, "draw", 12},         {StepKind::Move, "move", 10},
    {StepKind::Insert, "insert", 7},      {StepKind::Split, "split", 6},
    {StepKind::Merge, "merge", 6},        {StepKind::Reverse, "reverse", 4},
    {StepKind::Offset, "offset", 7},      {StepKind::Branch, "branch", 10},
    {StepKind::Dissolve, "dissolve", 3},  {StepKind::Place, "place", 9},
    {StepKind::Delete, "delete", 5},      {StepKind::ChangeTable, "table", 5},
    {StepKind::SaveAndReopen, "save", 1},
};

}  // namespace

std::string_view NameOf(StepKind kind) {
    for (const KindInfo& info : Kinds) {
        if (info.kind == kind) {
            return info.name;
        }
    }
    return "?";
}

QZ::Array<Step> MakeSteps(UInt64 seed, UInt32 count) {
    std::mt19937_64 random(seed);
    UInt32 total = 0;
    for (const KindInfo& info : Kinds) {
        total += info.weight;
    }
    QZ::Array<Step> steps;
    steps.reserve(count);
    for (UInt32 index = 0; index < count; ++index) {
        // Pick 25 passes draw (25 - 12 = 13) and move (13 - 10 = 3) and lands in insert, as 3 < 7.
        UInt32 pick = static_cast<UInt32>(random() % total);
        StepKind kind = StepKind::Draw;
        for (const KindInfo& info : Kinds) {
            if (pick < info.weight) {
                kind = info.kind;
                break;
            }
            pick -= info.weight;
        }
        // Each step takes two numbers from the generator, so a greater count only appends to the
        // same list.
        steps.push_back({kind, static_cast<UInt32>(random())});
    }
    return steps;
}

std::string DescribeSteps(const QZ::Array<Step>& steps) {
    std::string text;
    for (const Step& step : steps) {
        if (!text.empty()) {
            text += ' ';
        }
        text += NameOf(step.kind);
        text += ':';
        text += std::to_string(step.draw);
    }
    return text;
}

QZ::Optional<QZ::Array<Step>> ParseSteps(std::string_view text) {
    QZ::Array<Step> steps;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(" \n\t");
        if (start == std::string_view::npos) {
            break;
        }
        text.remove_prefix(start);
        // The last word has no blank after it; npos is then cut to the text's size.
        const std::size_t end = std::min(text.find_first_of(" \n\t"), text.size());
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(end);
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        const KindInfo* found = nullptr;
        for (const KindInfo& info : Kinds) {
            if (info.name == word.substr(0, colon)) {
                found = &info;
            }
        }
        UInt32 draw = 0;
        const std::string_view number = word.substr(colon + 1);
        const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), draw);
        // Refuses an unknown name, a missing or overflowing number, and trailing characters as in
        // "17x".
        if (found == nullptr || error != std::errc() || last != number.data() + number.size()) {
            return std::nullopt;
        }
        steps.push_back({found->kind, draw});
    }
    return steps;
}

}  // namespace RandomEditing
