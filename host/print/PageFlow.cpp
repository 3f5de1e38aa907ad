/*
 * Stacks rows downwards in the running area and begins a page when the room runs out. add collects
 * rows until one need not stay with its next; flush then measures the group, moves it to a new
 * page if it does not fit, and places it row by row. Repeated rows are kept once they are placed,
 * and beginPage draws them again.
 */
#include "print/PageFlow.h"

#include <algorithm>

#include "zorvapi/print/BaseObject.h"

namespace zorv::host::print {
namespace {

/// A row of up to this many lines goes to the next page rather than being split.
constexpr std::size_t unsplitLines = 12;

// Both relative to the size of the font.
constexpr float lineSpacing = 1.25F;
constexpr float baseline = 0.95F;

float fontSize(const Row& row) {
    float size = 0;
    for (const Cell& cell : row.cells) size = std::max(size, cell.column.style.size);
    return size;
}

std::size_t lineCount(const Row& row) {
    std::size_t count = 0;
    for (const Cell& cell : row.cells) count = std::max(count, cell.lines.size());
    return count;
}

// The largest font sets the line height for all cells: three lines at size 10 with a padding of 2
// take 3 * 10 * 1.25 + 4 = 41.5.
float height(const Row& row, std::size_t lines) {
    return static_cast<float>(lines) * fontSize(row) * lineSpacing + 2 * row.padding;
}

}  // namespace

void PageFlow::beginPage() {
    canvas_.beginPage();
    area_ = decorate_(++pageNumber_);
    y_ = area_.y;
    for (const Row& row : repeats_) draw(row, 0, lineCount(row), true);
    // Repeated rows do not count as content. A row that finds no room even below them makes place
    // fail instead of beginning pages for ever.
    pageIsEmpty_ = true;
}

void PageFlow::add(Row row) {
    waiting_.push_back(std::move(row));
    if (!waiting_.back().keepWithNext) flush();
}

void PageFlow::endRepeats() {
    repeats_.clear();
    // Waiting rows are not in repeats_ yet, so their flag is cleared instead.
    for (; ended_ < waiting_.size(); ++ended_) waiting_[ended_].repeated = false;
}

void PageFlow::flush() {
    float needed = 0;
    for (const Row& row : waiting_) {
        // A last row of 40 lines asks for the height of 12, so it may start on this page and be
        // split.
        const std::size_t lines = row.keepWithNext ? lineCount(row) : std::min(lineCount(row), unsplitLines);
        needed += row.spaceBefore + height(row, lines);
    }
    if (!pageIsEmpty_ && needed > room()) beginPage();
    for (Row& row : waiting_) {
        place(row);
        // Kept only after it is placed, so a row that runs over a page end is not repeated above
        // its own rest.
        if (row.repeated) repeats_.push_back(std::move(row));
    }
    waiting_.clear();
    ended_ = 0;
}

void PageFlow::place(const Row& row) {
    // Rounding must not move a row for which flush has found room.
    constexpr float tolerance = 0.01F;
    // Repeated rows have moved y_ down too, so the space is kept below them.
    if (y_ > area_.y) y_ += row.spaceBefore;
    const std::size_t lines = lineCount(row);
    for (std::size_t done = 0;; beginPage()) {
        std::size_t fitting = 0;
        while (done + fitting < lines && height(row, fitting + 1) <= room() + tolerance) ++fitting;
        if (fitting > 0 || lines == 0) {
            draw(row, done, fitting, false);
            pageIsEmpty_ = false;
            done += fitting;
            if (done == lines) return;
        } else if (pageIsEmpty_) {
            throw print2::PrintException("Der Laufdatenbereich der Druckvorlage ist zu klein fuer eine Zeile",
                                         "PageFlow", __LINE__);
        }
    }
}

void PageFlow::draw(const Row& row, std::size_t firstLine, std::size_t lines, bool repetition) {
    const float rowHeight = height(row, lines);
    const float size = fontSize(row);
    if (row.background) canvas_.shade({area_.x, y_, area_.width, rowHeight}, *row.background);
    for (const Cell& cell : row.cells) {
        if (cell.onlyRepeated && !repetition) continue;
        for (std::size_t line = firstLine; line < std::min(firstLine + lines, cell.lines.size()); ++line) {
            // Counted from firstLine, so the rest of a split row starts at the top. At size 10 the
            // first baseline lies 9.5 below the padding and the next 12.5 further down.
            const float y = y_ + row.padding + (static_cast<float>(line - firstLine) * lineSpacing + baseline) * size;
            canvas_.drawText(cell.lines[line], area_.x + cell.column.x, y, cell.column.width, cell.column.style);
        }
    }
    y_ += rowHeight;
    if (row.rule) canvas_.drawLine(area_.x, y_, row.ruleWidth.value_or(area_.width), *row.rule);
}

}  // namespace zorv::host::print
