#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "zorvapi/Api.h"
#include "zorvapi/Nutzdaten.h"

namespace zorv {

/// The options of one request.
class ZORV_API IProcessingParameters {
public:
    virtual ~IProcessingParameters() = default;

    virtual bool isFehlerGewuenscht() const = 0;
    virtual bool isHinweiseGewuenscht() const = 0;
    /// Either of these two asks for the details of the success element.
    virtual bool isTelenummerGewuenscht() const = 0;
    virtual bool isOrdnungsbegriffGewuenscht() const = 0;
    /// Only the fields of the first page are checked.
    virtual bool isErsteSeitePruefung() const = 0;
    /// Test identification numbers are no error.
    virtual bool isTestIdErlaubt() const = 0;

    /// The manufacturer of the calling software.
    virtual const std::string& getHerstellerId() const = 0;
    /// How the declaration is sent, such as "send-Auth" or "send-NoSig".
    virtual const std::string& getVorgang() const = 0;
    virtual const std::string& getTestmerker() const = 0;

    virtual bool isDruckGewuenscht() const = 0;
    /// Absolute, or relative to setting::dataDir.
    virtual const std::string& getPdfDateiname() const = 0;
    virtual bool isSigniert() const = 0;
    virtual bool isVorschau() const = 0;
    /// yyyyMMddHHmmss, or empty.
    virtual const std::string& getUebermittlungszeitpunkt() const = 0;
    virtual const std::string& getHashcode() const = 0;
    virtual const std::string& getFusstext() const = 0;
    virtual const std::string& getAuftragsname() const = 0;

    /// Processing tells the host where the declaration is to be sent.
    virtual void setEmpfaengerArt(std::string_view art) = 0;
    virtual void setEmpfaenger(std::string_view empfaenger) = 0;
};

/// A stretch of the request's input text.
struct ParsedRange {
    const char* begin = nullptr;
    std::uint32_t length = 0;
};

/// One declaration on its way through reading, processing and writing.
class ZORV_API IProcessingRequest {
public:
    virtual ~IProcessingRequest() = default;

    /// Stays unchanged while it is read.
    virtual const std::string& getInputXml() const = 0;
    /// The host takes the list, and deletes it before it unloads the plug-in.
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;
    /// Where the input holds the Nutzdatenblock.
    virtual void setParsedRange(const ParsedRange& range) = 0;
    /// Null until a declaration has been read.
    virtual INutzdaten* getNutzdaten() = 0;
    virtual IProcessingParameters& getParameter() = 0;
    /// Receives the internal form.
    virtual void setNdsXml(const std::string& xml) = 0;
};

/// The host's messages that a plug-in may ask for.
enum class Meldungsnummer : int {
    copyrightLeer = 6,
    empfaengerPasstNichtZurSteuernummer = 10010,
    artRueckuebermittlungUngueltig = 10150,
    bescheidLeer = 10151,
    bescheidUngueltig = 10152,
    schluesselFehlt = 10153,         ///< although a notice is wanted for a declaration sent unsigned
    schluesselOhneBescheid = 10155,  ///< a key although no notice is wanted
    adresseOhneBescheid = 10158,     ///< an address although no notice is wanted
    copyrightZuLang = 10411,
    artRueckuebermittlungZuLang = 10412,
    schluesselZuLang = 10413,
    adresseZuLang = 10414,
    versionLeer = 10421,
    empfaengerKeinFinanzamt = 10422,  ///< empty, or a state
    versionUngueltig = 10432,
};

class ZORV_API IHostTextkatalog {
public:
    virtual ~IHostTextkatalog() = default;

    virtual void getText(std::string& text, Meldungsnummer nummer) const = 0;
};

}  // namespace zorv
