#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "print/PdfCanvas.h"

namespace zorv::host::print {

struct Column {
    /// From the left edge of the running area.
    float x = 0;
    float width = 0;
    TextStyle style;
};

struct Cell {
    Column column;
    std::vector<std::string> lines;
    /// Shown only where its row is repeated.
    bool onlyRepeated = false;
};

/// Cells side by side, whose lines share their baselines.
struct Row {
    std::vector<Cell> cells;
    /// Dropped at the top of a page.
    float spaceBefore = 0;
    /// Above and below the text.
    float padding = 0;
    std::optional<float> background;
    /// The gray of a line below the row, and its width where that is not the running area's.
    std::optional<float> rule;
    std::optional<float> ruleWidth;
    /// Never the last row of a page.
    bool keepWithNext = false;
    /// Drawn again at the top of each further page, until PageFlow::endRepeats.
    bool repeated = false;
};

/// Places rows one below the other, on as many pages as they need. Only a very long row is split.
class PageFlow {
public:
    /// Draws what every page has, and answers where the rows go. Takes the page's number, from 1.
    using PageDecorator = std::function<Box(int)>;

    PageFlow(PdfCanvas& canvas, PageDecorator decorate) : canvas_(canvas), decorate_(std::move(decorate)) {}

    /// Must be called before the first row. Throws PrintException when the page has no room for a row.
    void beginPage();
    float width() const { return area_.width; }

    void add(Row row);
    void endRepeats();
    /// Places the rows that still wait for a next one.
    void flush();

private:
    float room() const { return area_.y + area_.height - y_; }
    void place(const Row& row);
    void draw(const Row& row, std::size_t firstLine, std::size_t lines, bool repetition);

    PdfCanvas& canvas_;
    PageDecorator decorate_;
    int pageNumber_ = 0;
    Box area_;
    float y_ = 0;
    bool pageIsEmpty_ = true;
    std::vector<Row> waiting_;
    /// How many of them endRepeats has dealt with. Rows of any number of sheets may be waiting.
    std::size_t ended_ = 0;
    std::vector<Row> repeats_;
};

}  // namespace zorv::host::print
