#pragma once

#include <cstdint>
#include <string>

#include "comp/zorvqel2/model/QELErklDaten.h"
#include "zorvapi/Request.h"

namespace zorv::qel2 {

/// Reads one declaration from a request's input text. It never opens a file or a connection.
///
/// On ok the request gets a list with the one block, and the range of the input that held it. A document that cannot
/// be read gives a log line and xmlUnreadable, tooManyElements or tooManyBlocks, and the request gets nothing.
/// Throws std::bad_alloc when the parser runs out of memory.
class ErklaerungssteuerReader {
public:
    explicit ErklaerungssteuerReader(IHostContext* hostContext) : hostContext_(hostContext) {}

    /// The external form, as a caller sends it.
    ReturnCode readEds(IProcessingRequest& request, const IMetaDatenartVZApp& metaDaten);
    /// The internal form, as ErklSteuerWriter writes it: ISO-8859-15 unless an XML declaration says otherwise.
    ReturnCode readNds(IProcessingRequest& request, const IMetaDatenartVZApp& metaDaten);

private:
    enum class Form { eds, nds };

    ReturnCode read(IProcessingRequest& request, Form form, const IMetaDatenartVZApp& metaDaten);
    ReturnCode readErklXmlDaten(QELErklDaten& daten, Form form, const std::string& xml,
                                const IMetaDatenartVZApp& metaDaten);

    IHostContext* hostContext_;
    std::uint64_t blockStart_ = 0;
    std::uint64_t blockEnd_ = 0;
};

}  // namespace zorv::qel2
