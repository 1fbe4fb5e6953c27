/*
 * Turns campaign results into Markdown pages with SVG charts beside them. Both report writers
 * follow the same path: rows become lists of numbers, one per chart column, the lists become
 * series, chart() draws them as SVG text and writeFile() stores it. The charts are written before
 * the page that links to them, and the first failed write ends the report with false, leaving
 * earlier files in place. Nothing is kept between calls, so the reports can be written in any
 * order.
 */
#include "tools/bot/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>
#include <vector>

namespace bot {

namespace {

// One set of values in a chart. values[i] is drawn in the column of rows[i], so the list has to be
// in the order of the rows handed to chart().
struct Series {
    std::string label;
    std::string colour;
    std::vector<double> values;  // one per campaign row
    bool bars = false;
    double width = 2;  // of a line
};

// One decimal, rounded: 12.34 gives "12.3". snprintf cuts a text that would not fit the buffer
// instead of running past it.
std::string fmt(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

// A plain chart: campaign rows along the bottom (first restaurant, then second), values up;
// `highest` fixes the top of the scale (0: the highest value's round step).
std::string chart(const std::string& title, const std::vector<LevelRow>& rows,
                  const std::vector<Series>& series, double highest = 0) {
    const double w = 900, h = 320, left = 60, right = 20, top = 40, bottom = 50;
    // Remembered before `highest` changes, because the choice of grid step below depends on it. An
    // automatic scale starts from 1, so the logarithm gets a positive number even when there are
    // no rows or all values are zero.
    const bool fixedTop = highest > 0;
    if (!fixedTop) highest = 1;
    // This runs for a fixed top too: a value above the asked-for top raises the scale rather than
    // leaving the plot area.
    for (const Series& s : series)
        for (double v : s.values) highest = std::max(highest, v);
    // Four grid steps of a round size (1, 2 or 5 times a power of ten) that hold the highest
    // value, so every grid line reads as the number it stands at.
    double tick = std::pow(10.0, std::floor(std::log10(highest / 4)));
    // Takes the first multiplier whose four steps reach the highest value. For 730 the power of
    // ten is 100; 1 gives 400, too low, and 2 gives 800, so the step is 200. A fixed top wants an
    // exact fit, which is what 2.5 is for: 100 starts from 10 and gets steps of 25. An automatic
    // scale passes over 2.5, so there 100 gets steps of 50 and a top of 200. With 10 the loop
    // always finds a step.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * tick * 4 >= highest &&
            (fixedTop ? m * tick * 4 == highest || m == 10.0 : m != 2.5)) {
            tick *= m;
            break;
        }
    const double top_value = tick * 4;
    // At least one column, so the division below is never by zero.
    const size_t n = std::max<size_t>(rows.size(), 1);
    const double step = (w - left - right) / double(n);
    // The middle of column i. With 40 rows a column is 820 / 40 = 20.5 wide, and the first middle
    // is at 60 + 10.25 = 70.25.
    auto x = [&](size_t i) { return left + step * (double(i) + 0.5); };
    // SVG counts y downwards, hence the 1 minus: zero lands at 270, the foot of the plot, and
    // top_value at 40, its upper edge.
    auto y = [&](double v) { return top + (h - top - bottom) * (1 - v / top_value); };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << left << "\" y=\"22\" font-size=\"15\">" << title << "</text>\n";
    // Five lines for four steps, zero included. Labels are whole numbers unless the step is below
    // 1: a highest value of 2 gives steps of 0.5, which rounding to whole numbers would make
    // misleading.
    for (int g = 0; g <= 4; ++g) {
        const double v = top_value * g / 4;
        svg << "<line x1=\"" << left << "\" x2=\"" << w - right << "\" y1=\"" << fmt(y(v))
            << "\" y2=\"" << fmt(y(v)) << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << left - 6 << "\" y=\"" << fmt(y(v) + 4) << "\" text-anchor=\"end\">"
            << (tick < 1 ? fmt(v) : std::to_string(int(std::lround(v)))) << "</text>\n";
    }
    // Labels stand at the first row of each restaurant and at every fifth level. A fifth level
    // that is the last before the next restaurant goes without one, since its label would run into
    // the "R2 1" beside it.
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool restaurantStarts = i == 0 || rows[i].restaurant != rows[i - 1].restaurant;
        const bool beforeNext = i + 1 < rows.size() && rows[i + 1].restaurant != rows[i].restaurant;
        if (restaurantStarts || (rows[i].level % 5 == 0 && !beforeNext))
            svg << "<text x=\"" << fmt(x(i)) << "\" y=\"" << h - bottom + 16
                << "\" text-anchor=\"middle\">"
                << (restaurantStarts ? (rows[i].restaurant == 1 ? "R1 " : "R2 ") : "")
                << rows[i].level << "</text>\n";
        // The dashed divider stands on the edge between two columns, half a step left of the new
        // restaurant's first middle.
        if (restaurantStarts && i > 0)
            svg << "<line x1=\"" << fmt(x(i) - step / 2) << "\" x2=\"" << fmt(x(i) - step / 2)
                << "\" y1=\"" << top << "\" y2=\"" << h - bottom
                << "\" stroke=\"#888\" stroke-dasharray=\"4 3\"/>\n";
    }
    // Where the next legend entry starts. It moves on by an estimate of the text width, 7 per
    // character, plus 20 for the colour box and 20 of gap: "gems x10" takes 20 + 56 + 20 = 96.
    double legend = left;
    // Later series are painted over earlier ones, so callers put bars before the lines that should
    // stay visible on them.
    for (const Series& s : series) {
        if (s.bars) {
            // A bar fills 70 % of its column, centred. SVG rectangles hang from their upper edge,
            // so the height is the distance from there down to the zero line.
            for (size_t i = 0; i < s.values.size(); ++i)
                svg << "<rect x=\"" << fmt(x(i) - step * 0.35) << "\" y=\"" << fmt(y(s.values[i]))
                    << "\" width=\"" << fmt(step * 0.7) << "\" height=\""
                    << fmt(y(0) - y(s.values[i])) << "\" fill=\"" << s.colour
                    << "\" opacity=\"0.6\"/>\n";
        } else {
            svg << "<polyline fill=\"none\" stroke=\"" << s.colour << "\" stroke-width=\""
                << s.width << "\" points=\"";
            // One point per value, joined straight across the divider between the restaurants.
            for (size_t i = 0; i < s.values.size(); ++i)
                svg << fmt(x(i)) << "," << fmt(y(s.values[i])) << " ";
            svg << "\"/>\n";
        }
        svg << "<rect x=\"" << legend << "\" y=\"" << h - 18
            << "\" width=\"12\" height=\"12\" fill=\"" << s.colour << "\"/><text x=\""
            << legend + 16 << "\" y=\"" << h - 8 << "\">" << s.label << "</text>\n";
        legend += 20 + 7.0 * double(s.label.size()) + 20;
    }
    svg << "<text x=\"" << w - right << "\" y=\"" << h - 8
        << "\" text-anchor=\"end\">level</text>\n</svg>\n";
    return svg.str();
}

// Picks one number out of every row, keeping the row order that chart() relies on.
std::vector<double> column(const std::vector<LevelRow>& rows,
                           const std::function<double(const LevelRow&)>& f) {
    std::vector<double> out;
    for (const LevelRow& r : rows) out.push_back(f(r));
    return out;
}

// Replaces a file that is already there. The directory has to exist, as opening the stream does
// not make it.
bool writeFile(const std::string& path, const std::string& text, std::string* error) {
    std::ofstream out(path);
    out << text;
    // A failed open leaves the stream in a failed state and the write after it does nothing, so
    // this one test covers both.
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

// The page of a single campaign. Its file names carry the skill but not the seed, so a second
// campaign of the same skill written to the same directory replaces the first.
bool writeReport(const CampaignResult& c, const std::string& dir, const std::string& replay,
                 std::string* error) {
    const std::string base = "balance-" + c.skill + (c.secondOnly ? "-second" : "");
    const auto& rows = c.rows;
    // Bare names without the directory: the page links to the plots by them and lies in the same
    // place, so the directory can be moved as a whole.
    const std::string coinsPlot = base + "-coins.svg", progressPlot = base + "-progress.svg",
                      attemptsPlot = base + "-attempts.svg";
    // Joined by ||, so the first plot that fails skips the others and the page, with *error naming
    // that plot. The multipliers in the progress chart bring small counts onto the scale of the
    // coins: 12 gems are drawn at 120, and the labels say so.
    if (!writeFile(
            dir + "/" + coinsPlot,
            chart("Coins earned (last attempt) against the target, " + c.skill + " player", rows,
                  {{"target", "#d62728", column(rows, [](const LevelRow& r) { return r.target; }),
                    true},
                   {"earned", "#1f77b4", column(rows, [](const LevelRow& r) { return r.coins; })}}),
            error) ||
        !writeFile(
            dir + "/" + progressPlot,
            chart("Over the campaign: coins banked, gems x10, experience level x100, upgrades "
                  "bought x10",
                  rows,
                  {{"coins", "#ff7f0e", column(rows, [](const LevelRow& r) { return r.bank; })},
                   {"gems x10", "#9467bd",
                    column(rows, [](const LevelRow& r) { return 10.0 * r.gems; })},
                   {"experience level x100", "#2ca02c",
                    column(rows, [](const LevelRow& r) { return 100.0 * r.xp; })},
                   {"upgrades x10", "#8c564b",
                    column(rows, [](const LevelRow& r) { return 10.0 * r.upgrades; })}}),
            error) ||
        !writeFile(
            dir + "/" + attemptsPlot,
            chart("Attempts (bars) and stars (line) per level", rows,
                  {{"attempts", "#7f7f7f",
                    column(rows, [](const LevelRow& r) { return r.attempts; }), true},
                   {"stars", "#e6b800", column(rows, [](const LevelRow& r) { return r.stars; })}}),
            error))
        return false;

    std::ostringstream md;
    md << "# Balance report: " << c.skill << " player"
       << (c.secondOnly ? ", second restaurant (bought already in the store it starts from)" : "")
       << "\n\n"
       << "Written by `counter-rush-bot report`: the player bot's campaign from a fresh store "
          "through "
          "the real screens (main screen, world map, level select, each level), replaying a lost "
          "level up to six tries (more than three count against the balance), buying the cheapest "
          "upgrade that helps a dish customers have asked for (saving for the second restaurant "
          "once "
          "its door asks for nothing but coins), collecting rewards and achievements, spinning the "
          "wheel once a simulated day, and buying the second restaurant as soon as it can. This "
          "page "
          "shows the campaign of seed "
       << c.seed
       << "; `balance-findings.json` holds every seed's, "
          "which the level generator reads.";
    // The hint about watching a level is left out when no replay was kept, as there would be no
    // file to name.
    if (!replay.empty())
        md << " Any level of it can be watched in a window: `counter-rush --replay " << replay
           << " --from R1-12` shows level 12 of the first restaurant from its first attempt (the "
              "report keeps the replay; another build or level file refuses it, and "
              "`counter-rush-bot "
              "campaign --skill "
           << c.skill << " --seed " << c.seed << " --record FILE` plays the same campaign again).";
    md << "\n\n";
    int won = 0, firstTryThree = 0;
    for (const LevelRow& r : rows) won += r.won;
    // A secondOpenedAfter of zero stands for never bought, and secondOnly is asked first because
    // such a campaign starts with the second restaurant open. Replays for the door are mentioned
    // only if there were some.
    md << "- Levels played: " << rows.size() << ", won: " << won << "\n"
       << "- Second restaurant: "
       << (c.secondOnly
               ? std::string("open from the start (the store it starts from has it bought)")
           : c.secondOpenedAfter
               ? "bought after " + std::to_string(c.secondOpenedAfter) + " levels of the first" +
                     (c.replaysForDoor ? " and " + std::to_string(c.replaysForDoor) +
                                             " replays of its last level to save the coins"
                                       : std::string())
               : std::string("never bought"))
       << "\n- Wheel prizes: " << c.spins << ", achievements claimed: " << c.achievementsClaimed
       << ", experience rewards collected: " << c.rewardsClaimed << "\n"
       << "- Game time played: " << int(c.gameSeconds / 60) << " min\n";
    for (const std::string& line : c.log) md << "- " << line << "\n";
    md << "\n![coins](" << coinsPlot << ")\n\n![progress](" << progressPlot << ")\n\n![attempts]("
       << attemptsPlot << ")\n\n## Findings\n\n";
    // Set as soon as any finding is written, so that "None." appears only under an empty list.
    // Below, the comma keeps the output and the flag in one statement under an if without braces.
    bool any = false;
    for (const LevelRow& r : rows) {
        std::string where =
            "restaurant " + std::to_string(r.restaurant) + " level " + std::to_string(r.level);
        // At most one of these two lines is written per level: a lost level is reported as lost
        // however many attempts it took, and a won one only from the fourth attempt on.
        if (!r.won)
            md << "- " << where << ": not won in " << r.attempts << " attempts\n", any = true;
        else if (r.attempts > 3)
            md << "- " << where << ": won only after " << r.attempts << " attempts\n", any = true;
        // Counted ahead because the number is printed before the list. The loop that prints the
        // list repeats this condition, and the two must stay the same for the number to match.
        if (c.skill == "new" && r.won && r.attempts == 1 && r.stars == 3) ++firstTryThree;
    }
    // This line is written even when the count is zero, so a new player's page never says "None.".
    if (c.skill == "new") {
        md << "- three stars at the first try (" << firstTryThree << "):";
        for (const LevelRow& r : rows)
            if (r.won && r.attempts == 1 && r.stars == 3)
                md << " R" << r.restaurant << "-" << r.level;
        md << "\n";
        any = true;
    }
    // Goes by stars alone, won or not. This line too is always written, with " none" when no level
    // falls short.
    if (c.skill == "tidy") {
        std::string below;
        for (const LevelRow& r : rows)
            if (r.stars < 3)
                below += " R" + std::to_string(r.restaurant) + "-" + std::to_string(r.level);
        md << "- below three stars:" << (below.empty() ? std::string(" none") : below) << "\n";
        any = true;
    }
    if (!any) md << "None.\n";
    md << "\n## Levels\n\n| Restaurant | Level | Attempts | Won | Coins | Target | Stars | Time "
          "used | Countdown | Upgrades | Bank | Gems | XP |\n"
       << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    // One table row per campaign row. The cells must keep the order of the header above, since
    // Markdown matches them by position only.
    for (const LevelRow& r : rows)
        md << "| " << r.restaurant << " | " << r.level << " | " << r.attempts << " | "
           << (r.won ? "yes" : "no") << " | " << r.coins << " | " << r.target << " | " << r.stars
           << " | " << fmt(r.timeUsed) << " | " << fmt(r.levelTime) << " | " << r.upgrades << " | "
           << r.bank << " | " << r.gems << " | " << r.xp << " |\n";
    return writeFile(dir + "/" + base + ".md", md.str(), error);
}

// Judging is done by the caller; this function draws the first-try chart and sets out both
// judgements, held-out first because the goal is decided there.
bool writePopulationReport(const std::vector<CampaignResult>& tuned,
                           const std::vector<CampaignResult>& held,
                           const BalanceJudgement& tunedJudged, const BalanceJudgement& heldJudged,
                           const std::string& dataDir, int levels, const std::string& dir,
                           std::string* error) {
    // One column per level of both restaurants, first-try wins in percent.
    std::vector<LevelRow> rows;
    // Rows that exist only to lay out the chart's columns: chart() reads just restaurant and level
    // from them. With 40 levels there are 80 rows, and row 40 is the first level of the second
    // restaurant.
    for (int t : {1, 2})
        for (int n = 1; n <= levels; ++n) {
            LevelRow r;
            r.restaurant = t;
            r.level = n;
            rows.push_back(r);
        }
    const auto curve = designedFirstTry(dataDir);
    // Spreads rates kept per restaurant over the chart's columns. The outer list is indexed by
    // restaurant number without a check, so it needs at least three entries, of which entry 0 is
    // not read.
    auto perLevel = [&](const std::vector<std::vector<double>>& byRestaurant) {
        std::vector<double> values;
        for (const LevelRow& r : rows) {
            // Two layouts are accepted and told apart by length. A list with more than `levels`
            // entries is read by level number, a shorter one from zero: for 40 levels, level 40 is
            // entry 40 of 41 or entry 39 of 40.
            const auto& list = byRestaurant[size_t(r.restaurant)];
            const size_t at = list.size() > size_t(levels) ? size_t(r.level) : size_t(r.level - 1);
            // Shares become percent, 0.85 giving 85. A negative share and a level beyond the end
            // of the list are both drawn as zero.
            values.push_back(at < list.size() ? std::max(0.0, 100 * list[at]) : 0);
        }
        return values;
    };
    const std::string plot = "balance-first-try.svg";
    // The scale is fixed at 100 so that the chart looks alike from one report to the next. The
    // tidy line is the widest and comes before the other two, so it still shows behind them where
    // they run together.
    if (!writeFile(
            dir + "/" + plot,
            chart(
                "First-try wins per level on held-out campaigns, percent (tidy: with three stars)",
                rows,
                {{"designed (middle)", "#bbbbbb", perLevel(curve), true},
                 {"tidy", "#e6b800", perLevel(firstTryRates(held, "tidy", levels)), false, 6},
                 {"new", "#1f77b4", perLevel(firstTryRates(held, "new", levels))},
                 {"middle", "#2ca02c", perLevel(firstTryRates(held, "middle", levels)), false, 3}},
                100),
            error))
        return false;
    // The lowest and highest seed as text, such as "1 to 10"; gaps between them would not show.
    // `low` starts at the largest value so that the first seed replaces it, and an empty list is
    // answered before those starting values could be printed.
    auto seedsOf = [](const std::vector<CampaignResult>& results) {
        uint64_t low = ~0ull, high = 0;
        for (const CampaignResult& c : results)
            low = std::min(low, c.seed), high = std::max(high, c.seed);
        return results.empty() ? std::string("none")
                               : std::to_string(low) + " to " + std::to_string(high);
    };
    std::ostringstream md;
    md << "# Balance of the level file over a population of players\n\n"
       << "Written by `counter-rush-bot report`. Each skill (new, middle, tidy) is a population: "
          "every "
          "campaign's player has its reaction, tap time, mistakes and hesitation drawn around the "
          "skill's "
          "settings by its seed (reaction 0.7 to 1.4 times, tap time 0.9 to 1.2 times, mistakes "
          "and "
          "hesitation 0.5 to 1.5 times). The level generator reads the findings of the tuning "
          "campaigns (seeds "
       << seedsOf(tuned) << "); the goal is judged on held-out campaigns it never read (seeds "
       << seedsOf(held)
       << "), as `counter-rush-bot balance` and the test BalanceGoal.EveryLevelOfTheShippedFile "
          "do.\n\n"
       << "The goal: new players win every level within three tries in at least 95 % of campaigns "
          "and "
          "never lose a level six times; the middle player's first-try wins are nowhere more than "
          "10 "
          "points below the designed curve (held per episode); tidy players earn three stars on "
          "every level within "
          "three tries.\n\n![first-try wins]("
       << plot << ")\n\n";
    // The judgements go in as pointers, so they are not copied. Both tuples must have the same
    // types for the braced list to compile.
    for (const auto& [title, judged, count] :
         {std::make_tuple("Held-out campaigns", &heldJudged, held.size()),
          std::make_tuple("Tuning campaigns", &tunedJudged, tuned.size())}) {
        md << "## " << title << " (" << count << "): the goal is "
           << (judged->faults.empty() ? "met" : "not met") << "\n\n";
        // Misses come before the figures, so the reasons for a "not met" stand right under the
        // heading.
        for (const std::string& line : judged->faults) md << "- missed: " << line << "\n";
        for (const std::string& line : judged->figures) md << "- " << line << "\n";
        md << "\n";
    }
    return writeFile(dir + "/balance.md", md.str(), error);
}

}  // namespace bot
