#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "zorvapi/Request.h"
#include "zorvapi/print/PrintEngine.h"

namespace zorv::host {

/// The options of one request as plain values.
class ZORV_API Parameters : public IProcessingParameters {
public:
    bool isFehlerGewuenscht() const override { return fehlerGewuenscht; }
    bool isHinweiseGewuenscht() const override { return hinweiseGewuenscht; }
    bool isTelenummerGewuenscht() const override { return telenummerGewuenscht; }
    bool isOrdnungsbegriffGewuenscht() const override { return ordnungsbegriffGewuenscht; }
    bool isErsteSeitePruefung() const override { return ersteSeitePruefung; }
    bool isTestIdErlaubt() const override { return testIdErlaubt; }
    const std::string& getHerstellerId() const override { return herstellerId; }
    const std::string& getVorgang() const override { return vorgang; }
    const std::string& getTestmerker() const override { return testmerker; }
    bool isDruckGewuenscht() const override { return !pdfDateiname.empty(); }
    const std::string& getPdfDateiname() const override { return pdfDateiname; }
    bool isSigniert() const override { return signiert; }
    bool isVorschau() const override { return vorschau; }
    const std::string& getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getFusstext() const override { return fusstext; }
    const std::string& getAuftragsname() const override { return auftragsname; }
    void setEmpfaengerArt(std::string_view art) override { empfaengerArt = art; }
    void setEmpfaenger(std::string_view text) override { empfaenger = text; }

    bool fehlerGewuenscht = true;
    bool hinweiseGewuenscht = true;
    bool telenummerGewuenscht = true;
    bool ordnungsbegriffGewuenscht = true;
    bool ersteSeitePruefung = false;
    bool testIdErlaubt = false;
    std::string herstellerId = "00000";
    std::string vorgang = "send-Auth";
    std::string testmerker;

    /// A print is wanted unless this is empty.
    std::string pdfDateiname;
    bool signiert = false;
    bool vorschau = false;
    std::string uebermittlungszeitpunkt;
    std::string hashcode;
    std::string fusstext;
    std::string auftragsname;

    /// Set by processing.
    std::string empfaengerArt;
    std::string empfaenger;
};

/// One declaration, with all that the plug-in makes of it. It must be deleted before the plug-in is unloaded.
class ZORV_API Request : public IProcessingRequest {
public:
    explicit Request(std::string xml = {}, Parameters options = {})
        : input(std::move(xml)), parameters(std::move(options)) {}

    const std::string& getInputXml() const override { return input; }
    void setNutzdaten(std::unique_ptr<INutzdaten> daten) override { nutzdaten = std::move(daten); }
    void setParsedRange(const ParsedRange& range) override { parsedRange = {range.begin, range.length}; }
    INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    IProcessingParameters& getParameter() override { return parameters; }
    void setNdsXml(const std::string& xml) override { nds = xml; }

    std::string input;
    Parameters parameters;

    /// Set by reading. The range points into the input.
    std::unique_ptr<INutzdaten> nutzdaten;
    std::string_view parsedRange;
    /// The result document. Processing takes over the entries of one that is here already.
    std::string response;
    /// The internal form, once it is written.
    std::string nds;
};

/// Asks for the print of a request's declaration. Borrows the request.
class ZORV_API PrintRequest : public print2::IPrintRequest {
public:
    explicit PrintRequest(const Request& request) : request_(request) {}

    void setPluginName(std::string_view name) override { pluginName_ = name; }
    const std::string& getPluginName() const override { return pluginName_; }
    void setPluginVersion(std::string_view version) override { pluginVersion_ = version; }
    const std::string& getPluginVersion() const override { return pluginVersion_; }
    const IProcessingParameters& getParameter() const override { return request_.parameters; }
    const INutzdaten* getNutzdaten() const override { return request_.nutzdaten.get(); }

private:
    const Request& request_;
    std::string pluginName_;
    std::string pluginVersion_;
};

}  // namespace zorv::host
