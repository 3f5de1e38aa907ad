#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The stand-in print engine. Lengths are points, measured from a page's top left corner.
/// A gray runs from 0, black, to 1, white.
namespace zorv::host::print {

struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

enum class Alignment { left, center, right };

struct TextStyle {
    float size = 9;
    bool bold = false;
    float gray = 0;
    Alignment alignment = Alignment::left;
};

/// A PDF document of A4 pages in memory. Texts are ISO-8859-15; a byte that stands for no letter is drawn as "?".
/// A failure of the PDF library is a PrintException.
class PdfCanvas {
public:
    PdfCanvas();
    ~PdfCanvas();

    void setInfo(const std::string& title, const std::string& creator);
    /// Drawing goes to the page begun last.
    void beginPage();

    float textWidth(std::string_view text, const TextStyle& style) const;
    /// Breaks at line ends, at blanks, and inside a word that is wider than a line. Gives at least one line.
    std::vector<std::string> wrap(std::string_view text, float width, const TextStyle& style) const;

    /// Aligns the text on a baseline that begins at x and y, has that width, and rises by the angle in degrees.
    void drawText(std::string_view text, float x, float y, float width, const TextStyle& style, float angle = 0);
    /// A horizontal line.
    void drawLine(float x, float y, float width, float gray);
    void drawFrame(const Box& box, float gray);
    /// Darkens what is there already, as ink would.
    void shade(const Box& box, float gray);

    /// The bytes of the file.
    std::string finish();

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace zorv::host::print
