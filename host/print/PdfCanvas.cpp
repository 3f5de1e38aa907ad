/*
 * Draws text, lines and boxes with libharu into a PDF document that is kept in memory. Callers
 * measure y from the top of the page downwards while PDF measures from the bottom up, so the
 * drawing code converts with the page height. Text stays in ISO-8859-15 and is recoded just before
 * it is shown; its width comes from tables that are filled when the fonts are loaded. beginPage
 * must come before any drawing, and finish turns the document into bytes.
 */
#include "print/PdfCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <type_traits>

#include <hpdf.h>

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"
#include "zorvapi/print/BaseObject.h"

namespace zorv::host::print {
namespace {

constexpr float lineWidth = 0.4F;
/// A PDF array holds 8,191 entries, so the pages of a long print need a tree.
constexpr HPDF_UINT pagesPerNode = 500;

/// The standard fonts come in WinAnsiEncoding, which has the eight letters that ISO-8859-15 added in other places.
char toWinAnsi(char byte) {
    // One byte always gives one byte, so text can be recoded in place: the euro sign goes from A4
    // to 80. A soft hyphen is drawn as a hyphen, and a control character without a case of its own
    // becomes a question mark.
    switch (util::latin9::decode(byte)) {
        case U'€': return '\x80';
        case U'Š': return '\x8A';
        case U'Œ': return '\x8C';
        case U'Ž': return '\x8E';
        case U'š': return '\x9A';
        case U'œ': return '\x9C';
        case U'ž': return '\x9E';
        case U'Ÿ': return '\x9F';
        case U'\t':
        case U'\n':
        case U'\r':
        case U'\u00A0': return ' ';
        case U'\u00AD': return '-';
        default: return util::latin9::isControl(byte) ? '?' : byte;
    }
}

struct Font {
    HPDF_Font handle = nullptr;
    /// For each byte of ISO-8859-15, at size 1.
    std::array<float, 256> widths{};

    // char may be signed, and then a byte from 80 upwards would be a negative index without the
    // cast.
    float width(char byte) const { return widths[static_cast<unsigned char>(byte)]; }
};

}  // namespace

struct PdfCanvas::Document {
    // Owns the library's document; the pages, fonts and graphics states belong to it and are freed
    // with it. No error handler is given, so errors are merely stored until check asks for them.
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> pdf{HPDF_New(nullptr, nullptr), HPDF_Free};
    HPDF_Page page = nullptr;
    float pageHeight = 0;
    HPDF_ExtGState multiply = nullptr;
    Font regular;
    Font bold;

    const Font& font(const TextStyle& style) const { return style.bold ? bold : regular; }

    /// The library keeps its first error, so one test serves a series of calls.
    void check() const {
        // HPDF_New answers null when it fails, so this is tested before the document is asked for
        // its error.
        if (!pdf) throw std::bad_alloc();
        if (const HPDF_STATUS status = HPDF_GetError(pdf.get()); status != HPDF_OK) {
            throw print2::PrintException(util::concat("Die PDF-Bibliothek meldet den Fehler ", status), "PdfCanvas",
                                         __LINE__);
        }
    }

    Font load(const char* name) const {
        Font font{.handle = HPDF_GetFont(pdf.get(), name, "WinAnsiEncoding")};
        check();
        for (std::size_t byte = 0; byte < font.widths.size(); ++byte) {
            const auto code = static_cast<HPDF_BYTE>(toWinAnsi(static_cast<char>(byte)));
            // The library answers in thousandths of the font size: the letter A of Helvetica has
            // 667 and is stored as 0.667. The recoded byte is measured, because that is the one
            // drawText shows.
            font.widths[byte] = static_cast<float>(HPDF_Font_TextWidth(font.handle, &code, 1).width) / 1000;
        }
        return font;
    }

    void outline(const Box& box) const {
        // PDF wants the lower left corner. On a page 800 high, a box at y 100 with a height of 50
        // starts at 650.
        HPDF_Page_Rectangle(page, box.x, pageHeight - box.y - box.height, box.width, box.height);
    }
};

PdfCanvas::PdfCanvas() : document_(std::make_unique<Document>()) {
    document_->check();
    HPDF_SetCompressionMode(document_->pdf.get(), HPDF_COMP_ALL);
    // Has to come before the first page is added.
    HPDF_SetPagesConfiguration(document_->pdf.get(), pagesPerNode);
    document_->regular = document_->load("Helvetica");
    document_->bold = document_->load("Helvetica-Bold");
}

// Defined here because the unique_ptr can delete a Document only where that type is complete.
PdfCanvas::~PdfCanvas() = default;

void PdfCanvas::setInfo(const std::string& title, const std::string& creator) {
    HPDF_SetInfoAttr(document_->pdf.get(), HPDF_INFO_TITLE, title.c_str());
    HPDF_SetInfoAttr(document_->pdf.get(), HPDF_INFO_CREATOR, creator.c_str());
    document_->check();
}

void PdfCanvas::beginPage() {
    HPDF_Page page = document_->page = HPDF_AddPage(document_->pdf.get());
    document_->check();
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    // Each page starts with the default graphics state, so the line width is set anew.
    HPDF_Page_SetLineWidth(page, lineWidth);
    document_->pageHeight = HPDF_Page_GetHeight(page);
    document_->check();
}

// Five digits of Helvetica at size 10 give 5 * 0.556 * 10 = 27.8.
float PdfCanvas::textWidth(std::string_view text, const TextStyle& style) const {
    const Font& font = document_->font(style);
    float width = 0;
    for (const char byte : text) width += font.width(byte);
    return width * style.size;
}

std::vector<std::string> PdfCanvas::wrap(std::string_view text, float width, const TextStyle& style) const {
    const Font& font = document_->font(style);
    std::vector<std::string> lines;
    // A CR LF pair becomes a single LF first, so that it counts as one break.
    for (const std::string& paragraph : util::split(util::replaceAll(text, "\r\n", "\n"), "\r\n")) {
        std::string_view rest = paragraph;
        // Runs at least once, so an empty paragraph still gives an empty line.
        do {
            std::size_t end = 0;
            std::size_t blank = 0;
            for (float used = 0; end < rest.size(); ++end) {
                // A section sign stays with its number.
                if (rest[end] == ' ' && !rest.substr(0, end).ends_with("§"_l9)) blank = end;
                used += font.width(rest[end]) * style.size;
                // Each line takes at least one byte, so the loop ends even if the width is too
                // small for a single letter.
                if (used > width && end > 0) break;
            }
            // Text is left over and a blank was passed, so the line ends there and that blank is
            // dropped. With room for four letters of equal width, "ab cd" stops at index 4 with
            // the blank at 2, which gives "ab" and then "cd". Without a blank the word is cut
            // where the room ends.
            const bool atBlank = end < rest.size() && blank > 0;
            lines.emplace_back(rest.substr(0, atBlank ? blank : end));
            rest.remove_prefix(atBlank ? blank + 1 : end);
        } while (!rest.empty());
    }
    return lines;
}

void PdfCanvas::drawText(std::string_view text, float x, float y, float width, const TextStyle& style, float angle) {
    if (util::trimView(text).empty()) return;
    // Negative when the text is too wide: right-aligned text then starts before x, and centered
    // text runs over at both ends.
    const float room = width - textWidth(text, style);
    const float indent = style.alignment == Alignment::left ? 0 : style.alignment == Alignment::right ? room : room / 2;
    const float cos = std::cos(angle * std::numbers::pi_v<float> / 180);
    const float sin = std::sin(angle * std::numbers::pi_v<float> / 180);
    std::string encoded(text);
    std::ranges::transform(encoded, encoded.begin(), toWinAnsi);

    HPDF_Page page = document_->page;
    HPDF_Page_SetGrayFill(page, style.gray);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, document_->font(style).handle, style.size);
    // The angle is in degrees and turns counterclockwise about the given point. The indent runs
    // along the turned baseline, so at 90 degrees it moves the start up the page instead of to the
    // right.
    HPDF_Page_SetTextMatrix(page, cos, sin, -sin, cos, x + indent * cos, document_->pageHeight - y + indent * sin);
    HPDF_Page_ShowText(page, encoded.c_str());
    HPDF_Page_EndText(page);
    document_->check();
}

void PdfCanvas::drawLine(float x, float y, float width, float gray) {
    HPDF_Page page = document_->page;
    HPDF_Page_SetGrayStroke(page, gray);
    HPDF_Page_MoveTo(page, x, document_->pageHeight - y);
    HPDF_Page_LineTo(page, x + width, document_->pageHeight - y);
    HPDF_Page_Stroke(page);
    document_->check();
}

void PdfCanvas::drawFrame(const Box& box, float gray) {
    HPDF_Page_SetGrayStroke(document_->page, gray);
    document_->outline(box);
    HPDF_Page_Stroke(document_->page);
    document_->check();
}

// Multiplying darkens what is already on the page instead of covering it, so black text below the
// box stays black.
void PdfCanvas::shade(const Box& box, float gray) {
    HPDF_Page page = document_->page;
    // Made on first use and then shared by later pages, since it belongs to the document.
    if (!document_->multiply) {
        document_->multiply = HPDF_CreateExtGState(document_->pdf.get());
        document_->check();
        HPDF_ExtGState_SetBlendMode(document_->multiply, HPDF_BM_MULTIPLY);
    }
    // Saved here and restored after the fill, so that neither the blend mode nor the gray carries
    // over to what is drawn next.
    HPDF_Page_GSave(page);
    HPDF_Page_SetExtGState(page, document_->multiply);
    HPDF_Page_SetGrayFill(page, gray);
    document_->outline(box);
    HPDF_Page_Fill(page);
    HPDF_Page_GRestore(page);
    document_->check();
}

std::string PdfCanvas::finish() {
    HPDF_Doc pdf = document_->pdf.get();
    HPDF_SaveToStream(pdf);
    document_->check();
    HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
    std::string bytes(size, '\0');
    // Saving has written the file into the library's own memory stream, and the read must start at
    // its first byte. size goes in as the room in the buffer and comes back as the number of bytes
    // read.
    HPDF_ResetStream(pdf);
    HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    document_->check();
    return bytes;
}

}  // namespace zorv::host::print
