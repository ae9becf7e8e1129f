/*
 * Writes a solved run as tables, once as lined-up text and once as HTML. Both forms build the same
 * grids of strings (costs, limits, plan, estimates) from the kept run and take their notes,
 * captions and objective line from the same helpers, so a change in a helper shows in both. The
 * text form has to build its grids first, since the column widths are shared by the whole report,
 * while the HTML form writes each grid as it is made. Grids hold unescaped text, which is escaped
 * only when the HTML is put together. Only the text form ends with the summary.
 */
#include "reports/plain_tables.h"

#include <algorithm>
#include <vector>

#include "explain/step_explanation.h"
#include "explain/summary.h"
#include "files/shown_name.h"
#include "practice/practice_texts.h"
#include "reports/first_plan_words.h"
#include "reports/html_report.h"
#include "texts/catalogue.h"
#include "texts/cell_names.h"

namespace transport {

namespace {

using texts::Fill;
using texts::Id;

// A plain table: its column headings (the first over the row names), its rows (each a row name,
// then its cells), and which cells are marked (the entering cell).
struct Grid {
    std::vector<std::string> heading;
    // A row may be shorter than the heading: the row of needs has no cell under the stock or alfa
    // column.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<bool>> marked;

    void AddRow(std::vector<std::string> row, std::vector<bool> marks = {}) {
        // Missing marks are filled up with false, so marked[r][c] exists for each cell of rows[r].
        // The size has to be read before row is moved away.
        marks.resize(row.size());
        rows.push_back(std::move(row));
        marked.push_back(std::move(marks));
    }
};

int Characters(const std::string& text) {
    int characters = 0;  // UTF-8: the characters, not the bytes
    // A byte of the form 10xxxxxx continues a character and is not counted: × is the two bytes C3
    // 97, and only C3 adds 1.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters;
}

std::string Padding(const std::string& text, int width) {
    const int characters = Characters(text);
    // A text wider than the column gets no blanks; without the test the negative difference would
    // turn into a huge size_t.
    return std::string(characters < width ? static_cast<size_t>(width - characters) : 0, ' ');
}

// The widths of the columns of every grid of a report, so that its tables line up: a column
// as wide as its widest value or heading.
std::vector<int> Widths(const std::vector<const Grid*>& grids) {
    std::vector<int> widths;
    auto fit = [&widths](size_t column, const std::string& text) {
        // The list grows to the grid with the most columns, so narrower grids can share it, and a
        // grid without heading and rows adds nothing.
        if (widths.size() <= column) widths.resize(column + 1, 0);
        widths[column] = std::max(widths[column], Characters(text));
    };
    for (const Grid* grid : grids) {
        for (size_t c = 0; c < grid->heading.size(); ++c) fit(c, grid->heading[c]);
        for (const auto& row : grid->rows)
            for (size_t c = 0; c < row.size(); ++c) fit(c, row[c]);
    }
    return widths;
}

// The grid as lines: the row names left-aligned, the values right-aligned, two blanks apart,
// no trailing blanks.
std::string GridText(const Grid& grid, const std::vector<int>& widths) {
    // The widths must have been measured with this grid among the others, for widths[c] is read
    // unchecked. In a column 5 wide the value 120 is written as two separating blanks, two of
    // padding and the digits.
    auto line = [&widths](const std::vector<std::string>& cells) {
        std::string text;
        for (size_t c = 0; c < cells.size(); ++c) {
            if (c == 0)
                text += cells[c] + Padding(cells[c], widths[0]);
            else
                text += "  " + Padding(cells[c], widths[c]) + cells[c];
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text + "\n";
    };
    std::string text = line(grid.heading);
    for (const auto& row : grid.rows) text += line(row);
    return text;
}

// The opening tags of the HTML: with the classes of the page's style sheet, or with the same
// look in style attributes for a fragment that has none.
struct Tags {
    // The heading tag is left open, without its closing bracket, so that HtmlPlainTables can add
    // an attribute to it; the other tags are complete.
    std::string section, heading, table, th, number, note, objective, step;
};

const Tags& TagsOf(HtmlStyle style) {
    // Both sets are built once, at the first call, and live until the program ends, so the
    // returned reference may be held.
    static const Tags classes{"<section class=\"plain\">", "<h3", "<table class=\"summary plain\">", "<th>",
                              "<td class=\"n\">", "<p class=\"note\">", "<p class=\"objective\">", "<p class=\"step\">"};
    // Here the section is a div and the heading a p, so the closing tags chosen in HtmlPlainTables
    // have to change together with these.
    static const Tags inlined{"<div>",
                              std::string("<p style=\"") + InlineHeadingStyle + "\"",
                              std::string("<table style=\"") + SummaryTableStyle + "\">",
                              std::string("<th style=\"") + SummaryCellStyle + "\">",
                              std::string("<td style=\"") + SummaryCellStyle + ";" + NumberCellStyle + "\">",
                              "<p>",
                              std::string("<p style=\"") + ObjectiveStyle + "\">",
                              std::string("<p style=\"") + StepStyle + "\">"};
    return style == HtmlStyle::Inline ? inlined : classes;
}

std::string GridHtml(const Grid& grid, const std::string& caption, const Tags& tags) {
    std::string out = tags.table + "\n";
    if (!caption.empty()) out += "<caption>" + HtmlEscape(caption) + "</caption>\n";
    out += "<tr>";
    for (const std::string& heading : grid.heading) out += tags.th + HtmlEscape(heading) + "</th>";
    out += "</tr>\n";
    for (size_t r = 0; r < grid.rows.size(); ++r) {
        const auto& row = grid.rows[r];
        // Each row needs at least its name, since row[0] is read without a test. A mark on the
        // name itself is not looked at.
        out += "<tr>" + tags.th + HtmlEscape(row[0]) + "</th>";
        for (size_t c = 1; c < row.size(); ++c)
            out += tags.number + (grid.marked[r][c] ? "<strong>" + HtmlEscape(row[c]) + "</strong>" : HtmlEscape(row[c])) +
                   "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

// The names of the rows and columns of the balanced problem, the fictitious one marked *.
std::string RowName(const PlainRun& run, int i) {
    // The kind is tested along with the index, because the index counts rows for a fictitious
    // supplier and columns for a fictitious consumer: index 4 of a consumer must star column 4 and
    // leave row 4 alone.
    return texts::SupplierName(i).String() +
           (run.balance.kind == BalanceKind::FictitiousSupplier && i == run.balance.index ? "*" : "");
}
std::string ColumnName(const PlainRun& run, int j) {
    return texts::ConsumerName(j).String() +
           (run.balance.kind == BalanceKind::FictitiousConsumer && j == run.balance.index ? "*" : "");
}

std::vector<std::string> Heading(const PlainRun& run) {
    // The empty first heading stands over the row names and keeps consumer j at position j, as in
    // the rows below.
    std::vector<std::string> heading{""};
    for (int j = 1; j <= run.columns; ++j) heading.push_back(ColumnName(run, j));
    return heading;
}

Grid CostsGrid(const PlainRun& run) {
    Grid grid{Heading(run), {}, {}};
    grid.heading.emplace_back(texts::Text(Id::SheetStock));
    for (int i = 1; i <= run.rows; ++i) {
        std::vector<std::string> row{RowName(run, i)};
        for (int j = 1; j <= run.columns; ++j) row.push_back(MNumberString(run.CostAt(i, j)));
        row.push_back(std::to_string(run.stock[static_cast<size_t>(i - 1)]));
        grid.AddRow(std::move(row));
    }
    // This row starts with its own name and then has one need per column, so each need comes under
    // its consumer.
    std::vector<std::string> needs{std::string(texts::Text(Id::SheetNeed))};
    for (int32_t need : run.need) needs.push_back(std::to_string(need));
    grid.AddRow(std::move(needs));
    return grid;
}

// With limits: every route's limit, "-" where it has none (the fictitious and artificial routes).
Grid LimitsGrid(const PlainRun& run) {
    Grid grid{Heading(run), {}, {}};
    for (int i = 1; i <= run.rows; ++i) {
        std::vector<std::string> row{RowName(run, i)};
        for (int j = 1; j <= run.columns; ++j) {
            const int32_t limit = run.LimitAt(i, j);
            row.push_back(limit == NoLimit ? "-" : std::to_string(limit));
        }
        grid.AddRow(std::move(row));
    }
    return grid;
}

// CycleSign gives 0 for a cell off the cycle, which becomes an empty text here, so PlanGrid can
// append the result to each cell without a test.
std::string Sign(char sign) { return sign == '+' ? "(+)" : sign == '-' ? "(-)" : ""; }

// Each cell shows what it ships and its sign on the cycle. Saturated is asked before Free, since a
// saturated cell is free as well and would otherwise come out blank. A basic cell with amount 0 is
// written as 0, which keeps a degenerate basis visible, while an entering cell that ships nothing
// yet shows the bare (+).
Grid PlanGrid(const PlainRun& run, const PlainTable& table) {
    Grid grid{Heading(run), {}, {}};
    grid.heading.emplace_back(texts::Text(Id::SheetStock));
    grid.heading.emplace_back("alfa");
    for (int i = 1; i <= run.rows; ++i) {
        std::vector<std::string> row{RowName(run, i)};
        for (int j = 1; j <= run.columns; ++j) {
            // A saturated cell ships its limit, marked as the console marks it.
            const std::string amount = table.Saturated(i, j) ? SaturatedMark + std::to_string(run.LimitAt(i, j))
                                       : table.Free(i, j)    ? std::string()
                                                             : std::to_string(table.PlanAt(i, j));
            row.push_back(amount + Sign(table.CycleSign(i, j)));
        }
        row.push_back(std::to_string(run.stock[static_cast<size_t>(i - 1)]));
        row.push_back(MNumberString(table.alfa[static_cast<size_t>(i - 1)]));
        grid.AddRow(std::move(row));
    }
    std::vector<std::string> needs{std::string(texts::Text(Id::SheetNeed))};
    for (int32_t need : run.need) needs.push_back(std::to_string(need));
    grid.AddRow(std::move(needs));
    // There is one potential per column, so betta[j - 1] comes under consumer j, and the corner
    // under stock and alfa stays empty.
    std::vector<std::string> betta{"betta"};
    for (const MNumber& value : table.betta) betta.push_back(MNumberString(value));
    grid.AddRow(std::move(betta));
    return grid;
}

Grid EstimatesGrid(const PlainRun& run, const PlainTable& table) {
    Grid grid{Heading(run), {}, {}};
    for (int i = 1; i <= run.rows; ++i) {
        std::vector<std::string> row{RowName(run, i)};
        // The first mark belongs to the row name, so that marks and cells keep the same positions.
        std::vector<bool> marks(1, false);
        for (int j = 1; j <= run.columns; ++j) {
            const bool entering = table.entering.row == i && table.entering.column == j;
            // A basic cell is left blank, for its stored zero is only a filler. With limits a
            // saturated cell counts as free and shows its estimate.
            const std::string value = table.Free(i, j) ? MNumberString(table.EstimateAt(i, j)) : std::string();
            // The brackets show the entering cell in the text form, where GridText ignores the
            // marks; GridHtml also makes the same cell bold.
            row.push_back(entering ? "[" + value + "]" : value);
            marks.push_back(entering);
        }
        grid.AddRow(std::move(row), std::move(marks));
    }
    return grid;
}

// A basis has rows + columns - 1 cells, so a problem with a single row has none free: 1 x 4 needs
// 1 + 4 - 1 = 4 basic cells out of 4. Both writers then leave out the table of estimates.
bool HasFreeCells(const PlainTable& table) {
    return std::any_of(table.plan.begin(), table.plan.end(), [](int32_t amount) { return amount == FreeCell; });
}

// The notes under the costs: the fictitious row or column, the artificial row and column.
std::vector<std::string> CostsNotes(const PlainRun& run) {
    std::vector<std::string> notes;
    if (run.balance.kind == BalanceKind::FictitiousConsumer)
        notes.push_back(Fill(Id::SheetFictitiousConsumer, {texts::ConsumerName(run.balance.index).View()}));
    if (run.balance.kind == BalanceKind::FictitiousSupplier)
        notes.push_back(Fill(Id::SheetFictitiousSupplier, {texts::SupplierName(run.balance.index).View()}));
    // The artificial supplier and consumer are the last row and column, so the run's sizes give
    // their names.
    if (run.artificial)
        notes.push_back(Fill(Id::PlainArtificial, {texts::SupplierName(run.rows).View(), texts::ConsumerName(run.columns).View()}));
    return notes;
}

// The first plan's construction as the record keeps it: the method and its allocations in order.
FirstPlanConstruction ConstructionOf(const PlainRun& run) {
    FirstPlanConstruction construction{run.start, {}};
    for (const FirstPlanStep& step : run.allocations)
        construction.allocations.push_back({step.row, step.column, step.amount, step.saturated});
    return construction;
}

// The zero cells that complete a degenerate first plan's basis, as practice names them.
std::string ZerosLine(const PlainRun& run, const PlainTable& table) {
    if (table.zeros.empty()) return {};
    std::string names;
    for (const TableCell& cell : table.zeros) names += (names.empty() ? "" : ", ") + CellName(cell);
    // The last number is the size of the basis: 3 rows and 4 columns need 3 + 4 - 1 = 6 cells, and
    // the zeros make up that count.
    return practice_texts::ZeroCells(names, static_cast<int>(table.zeros.size()), run.rows + run.columns - 1);
}

// "F2 = 4×30 + 6×20 = 240": the terms of the cells that ship on real routes, as the summary
// writes them (a fictitious route costs nothing), then the table's F.
std::string ObjectiveLine(const PlainRun& run, const PlainTable& table) {
    std::string terms;
    for (int i = 1; i <= run.rows; ++i)
        for (int j = 1; j <= run.columns; ++j) {
            // ShippedAt counts a saturated cell at its limit, though the plan holds FreeCell
            // there; reading the plan alone would lose its cost from the terms.
            const int32_t amount = run.ShippedAt(table, i, j);
            const bool fictitious = (run.balance.kind == BalanceKind::FictitiousSupplier && i == run.balance.index) ||
                                    (run.balance.kind == BalanceKind::FictitiousConsumer && j == run.balance.index);
            const bool crossing = run.ArtificialRow(i) && run.ArtificialColumn(j);  // costs 0
            // Basic zeros drop out with the routes that cost nothing. Artificial routes off the
            // crossing stay, so what they ship is seen among the terms.
            if (amount <= 0 || fictitious || crossing) continue;
            std::string term = MNumberString(run.CostAt(i, j)) + "×" + std::to_string(amount);
            if (!terms.empty()) {
                // After the first term a negative cost gives its minus to the joining sign: costs
                // -4 and -6 with amounts 30 and 20 read -4×30 - 6×20, where the first term keeps
                // its own minus.
                const bool negative = term[0] == '-';
                terms += negative ? " - " : " + ";
                if (negative) term.erase(0, 1);
            }
            terms += term;
        }
    // With no term left, a 0 stands between the two equals signs.
    if (terms.empty()) terms = "0";
    // The value on the right is F as the hand kept it, not a sum made from the terms written here.
    return "F" + std::to_string(table.number) + " = " + terms + " = " + MNumberString(table.objective);
}

std::string PlanCaption(const PlainTable& table) {
    // A cycle is stored only when the method found one from this table, so the table that ends the
    // run at an optimum gets the plain heading.
    return std::string(texts::Text(table.cycle.empty() ? Id::PlainPlanHeading : Id::PlainPlanWithCycle));
}
std::string EstimatesCaption(const PlainTable& table) {
    return std::string(texts::Text(table.entering.row != 0 ? Id::PlainEstimatesWithEntering : Id::PlainEstimatesHeading));
}

// The lines over the tables: a problem through intermediate points, the balance, the maximum.
std::vector<std::string> ProblemLines(const SolvedFile& file) {
    std::vector<std::string> lines = TransitTableLines(file.problem);
    // Only the balance line is taken from this summary, so an empty state is given in place of the
    // solved one.
    Summary summary = SummaryOf(file.problem, ProblemState{});
    lines.push_back(BalanceText(summary, file.problem));
    if (file.plain.maximum) lines.emplace_back(texts::Text(Id::MaximumNote));
    return lines;
}

}  // namespace

std::string PlainTablesText(const SolvedFile& file) {
    const PlainRun& run = file.plain;
    const std::string dashes = std::string(80, '-') + "\n";
    const Grid costs = CostsGrid(run);
    // Without limits this grid stays empty; it still goes through Widths, where it adds no column.
    const Grid limits = run.limited ? LimitsGrid(run) : Grid{};
    std::vector<Grid> plans, estimates;
    for (const PlainTable& table : run.tables) {
        plans.push_back(PlanGrid(run, table));
        estimates.push_back(EstimatesGrid(run, table));
    }
    // The pointers are taken only after both vectors are filled, since a growing vector would move
    // its grids and leave the pointers dangling.
    std::vector<const Grid*> all{&costs, &limits};
    for (const Grid& grid : plans) all.push_back(&grid);
    for (const Grid& grid : estimates) all.push_back(&grid);
    const std::vector<int> widths = Widths(all);

    std::string text = FileHeadingText(file.name);
    for (const std::string& line : ProblemLines(file)) text += line + "\n";
    text += "\n" + std::string(texts::Text(Id::PlainCostsHeading)) + "\n" + GridText(costs, widths);
    for (const std::string& note : CostsNotes(run)) text += note + "\n";
    if (run.limited) text += "\n" + std::string(texts::Text(Id::PlainLimitsHeading)) + "\n" + GridText(limits, widths);
    text += "\n" + FirstPlanWords(ConstructionOf(run)) + "\n";
    // The loop above added one plan and one grid of estimates per table, so the same k picks the
    // three that belong together.
    for (size_t k = 0; k < run.tables.size(); ++k) {
        const PlainTable& table = run.tables[k];
        text += dashes + Fill(Id::TableTitle, {table.number}) + "\n\n" + PlanCaption(table) + "\n" +
                GridText(plans[k], widths);
        if (const std::string zeros = ZerosLine(run, table); !zeros.empty()) text += zeros + "\n";
        text += ObjectiveLine(run, table) + "\n\n";
        if (HasFreeCells(table)) text += EstimatesCaption(table) + "\n" + GridText(estimates[k], widths) + "\n";
        if (!table.step.empty()) text += table.step + "\n";
    }
    if (run.cut) text += dashes + Fill(Id::PlainTooManyTables, {MaxPlainTables}) + "\n";
    // The summary is written for a run that ended with an optimal plan or with none admissible;
    // any other exit code leaves it out.
    if (file.run.code == ExitNormal || file.run.code == ExitNoAdmissiblePlan)
        text += dashes + SummaryText(file.summary, file.problem);
    return text;
}

std::string HtmlPlainTables(const SolvedFile& file, HtmlStyle style) {
    const PlainRun& run = file.plain;
    const Tags& tags = TagsOf(style);
    // The page's headings name their file on paper; a heading of a fragment is a paragraph.
    const bool inlined = style == HtmlStyle::Inline;
    // The heading tag left open in Tags is closed here. The file's name is escaped because it
    // stands inside an attribute.
    const std::string headingStart =
        tags.heading + (inlined ? std::string(">") : " data-file=\"" + HtmlEscape(ShownName(file.name) + " — ") + "\">");
    const std::string headingEnd = inlined ? "</p>\n" : "</h3>\n";
    const std::string sectionEnd = inlined ? "</div>\n" : "</section>\n";
    std::string out = tags.section + "\n" + headingStart + HtmlEscape(texts::Text(Id::PlainCostsHeading)) + headingEnd;
    for (const std::string& line : ProblemLines(file)) out += "<p>" + HtmlEscape(line) + "</p>\n";
    out += GridHtml(CostsGrid(run), "", tags);  // under the section's heading, which names it
    for (const std::string& note : CostsNotes(run)) out += tags.note + HtmlEscape(note) + "</p>\n";
    if (run.limited) out += GridHtml(LimitsGrid(run), std::string(texts::Text(Id::PlainLimitsHeading)), tags);
    out += FirstPlanWordsHtml(ConstructionOf(run)) + sectionEnd;
    // Each table opens and closes a section of its own, and its parts follow the order of the text
    // form: plan, zeros, F, estimates, step.
    for (const PlainTable& table : run.tables) {
        out += tags.section + "\n" + headingStart + HtmlEscape(Fill(Id::TableTitle, {table.number})) + headingEnd +
               GridHtml(PlanGrid(run, table), PlanCaption(table), tags);
        if (const std::string zeros = ZerosLine(run, table); !zeros.empty()) out += "<p>" + HtmlEscape(zeros) + "</p>\n";
        out += tags.objective + HtmlEscape(ObjectiveLine(run, table)) + "</p>\n";
        if (HasFreeCells(table)) out += GridHtml(EstimatesGrid(run, table), EstimatesCaption(table), tags);
        if (!table.step.empty()) out += tags.step + HtmlEscape(table.step) + "</p>\n";
        out += sectionEnd;
    }
    // The last section is already closed, so this note stands as a paragraph of its own below the
    // tables.
    if (run.cut) out += "<p>" + HtmlEscape(Fill(Id::PlainTooManyTables, {MaxPlainTables})) + "</p>\n";
    return out;
}

}  // namespace transport
