/*
 * Turns the XML text of a request into one declaration block by running a SAX parser over it, with
 * a handler chosen by form. Both public entries go through read, which lets readErklXmlDaten fill
 * a fresh data object and hands it to the request only when the parse ended in ok. The position of
 * the block comes back through the members blockStart_ and blockEnd_, which are set only on
 * success, so they must be used after that check.
 */
#include "comp/zorvqel2/xml/ErklaerungssteuerReader.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include <xercesc/util/OutOfMemoryException.hpp>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "comp/zorvqel2/xml/FormHandlers.h"
#include "util/Latin9.h"
#include "util/Strings.h"
#include "util/xml/SafeReader.h"

namespace zorv::qel2 {
namespace {

constexpr std::string_view parseMethod = "zorv::qel2::ErklaerungssteuerReader::readErklXmlDaten";

/// Whether the text says what its encoding is, be it by default: by an XML declaration or a byte-order mark.
bool tellsEncoding(const std::string& xml) {
    constexpr std::string_view opening = "<?xml";
    // The first whitespace of the whole text must follow the five opening characters directly.
    // "<?xml version=..." has it at index 5 and counts, while "<?xml-stylesheet href=..." has it
    // at 16 and does not.
    const bool declared = xml.starts_with(opening) && xml.find_first_of(util::whitespace) == opening.size();
    return declared || util::hasByteOrderMark(xml.c_str());
}

// A ReaderException brings its own code, and other exceptions derived from std::exception become
// xmlUnreadable. The Xerces out-of-memory exception is not one of those, so it needs its own
// branch.
ReturnCode parse(xercesc::SAX2XMLReader& xmlReader, const xercesc::InputSource& source) {
    try {
        xmlReader.parse(source);
        return ReturnCode::ok;
    } catch (const ReaderException& error) {
        ZORV_LOG(error) << "XML Reader: " << error.getMessage();
        return error.getCode();
    } catch (const xercesc::OutOfMemoryException&) {
        ZORV_LOG(error) << parseMethod << ": Nicht genuegend Arbeitsspeicher ";
        // Thrown inside a handler, this is not caught by the std::exception branch below, so it
        // leaves the function instead of becoming xmlUnreadable.
        throw std::bad_alloc();
    } catch (const std::exception& error) {
        ZORV_LOG(error) << "XML Reader: " << error.what();
        return ReturnCode::xmlUnreadable;
    } catch (...) {
        ZORV_LOG(error) << "Exception in " << parseMethod;
        throw;
    }
}

/// Stays inside the text, whatever order the tags came in.
ParsedRange rangeOf(const std::string& xml, std::uint64_t start, std::uint64_t end) {
    // start is limited first because std::clamp needs a lower bound that does not exceed the upper
    // one. For a text of 100 bytes, start 120 and end 40 both become 100, which gives an empty
    // range.
    start = std::min<std::uint64_t>(start, xml.size());
    end = std::clamp<std::uint64_t>(end, start, xml.size());
    return {xml.data() + start, static_cast<std::uint32_t>(end - start)};
}

}  // namespace

ReturnCode ErklaerungssteuerReader::readEds(IProcessingRequest& request, const IMetaDatenartVZApp& metaDaten) {
    const TraceScope trace("zorv::qel2::ErklaerungssteuerReader::readEds", LogLevel::info);
    return read(request, Form::eds, metaDaten);
}

ReturnCode ErklaerungssteuerReader::readNds(IProcessingRequest& request, const IMetaDatenartVZApp& metaDaten) {
    const TraceScope trace("zorv::qel2::ErklaerungssteuerReader::readNds", LogLevel::info);
    return read(request, Form::nds, metaDaten);
}

ReturnCode ErklaerungssteuerReader::read(IProcessingRequest& request, Form form, const IMetaDatenartVZApp& metaDaten) {
    auto daten = std::make_shared<QELErklDaten>();
    // The handler writes into daten while it parses, so after a failure the block may be half
    // filled. Returning here drops it before the request is touched.
    const ReturnCode code = readErklXmlDaten(*daten, form, request.getInputXml(), metaDaten);
    if (code != ReturnCode::ok) return code;

    auto liste = std::make_unique<QELNutzdatenListe>();
    liste->addNutzdatenblock(std::move(daten));
    request.setNutzdaten(std::move(liste));
    request.setParsedRange(rangeOf(request.getInputXml(), blockStart_, blockEnd_));
    return ReturnCode::ok;
}

ReturnCode ErklaerungssteuerReader::readErklXmlDaten(QELErklDaten& daten, Form form, const std::string& xml,
                                                     const IMetaDatenartVZApp& metaDaten) {
    const TraceScope trace(parseMethod, LogLevel::info);
    const auto callback = createHostObject<IProgressCallback>(hostContext_);
    const auto total = static_cast<unsigned>(xml.size());
    if (callback) callback->progress(ProgressPhase::reading, 0, total);

    // Declared before the handler, which refers to it, so the handler is destroyed first. The
    // parser holds plain pointers to the handler, which must therefore live until the parse is
    // over.
    const auto xmlReader = util::xml::createSafeReader();
    std::unique_ptr<ErklHandler> handler;
    if (form == Form::nds) {
        handler = std::make_unique<ErklNdsHandler>(daten, metaDaten, xml.size(), callback.get(), *xmlReader);
    } else {
        handler = std::make_unique<ErklEdsHandler>(daten, metaDaten, xml.size(), callback.get(), *xmlReader);
    }
    xmlReader->setContentHandler(handler.get());
    xmlReader->setErrorHandler(handler.get());

    // The internal form is written without an XML declaration, so the parser would take it for UTF-8.
    const std::string_view encoding = form == Form::nds && !tellsEncoding(xml) ? util::latin9::name : "";
    const ReturnCode code = parse(*xmlReader, *util::xml::createMemorySource(xml, "EDS (in memory)", encoding));
    if (code != ReturnCode::ok) return code;

    blockStart_ = handler->getBlockStart();
    blockEnd_ = handler->getBlockEnd();
    // Reached only after a successful parse, so a failed one does not get this final report.
    if (callback) callback->progress(ProgressPhase::reading, total, total);
    return ReturnCode::ok;
}

}  // namespace zorv::qel2
