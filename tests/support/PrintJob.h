#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "comp/zorvqel2/print/PrintDaten.h"
#include "formrules/KTValidator_zorv_k7v_2017.h"
#include "support/FakeRequest.h"
#include "zorvapi/print/PrintEngine.h"

namespace zorv::test {

struct FakePrintRequest final : print2::IPrintRequest {
    void setPluginName(std::string_view name) override { pluginName = name; }
    const std::string& getPluginName() const override { return pluginName; }
    void setPluginVersion(std::string_view version) override { pluginVersion = version; }
    const std::string& getPluginVersion() const override { return pluginVersion; }
    const IProcessingParameters& getParameter() const override { return parameter; }
    const INutzdaten* getNutzdaten() const override { return nutzdaten.get(); }

    std::string pluginName;
    std::string pluginVersion;
    FakeParameters parameter;
    std::unique_ptr<qel2::QELNutzdatenListe> nutzdaten;
};

/// An empty declaration of the real form, with all that printing it needs.
struct PrintJob {
    /// \param nummer a field's number
    void set(std::string_view nummer, std::string_view wert, int usb = 1, int sheet = 1, int row = 1) {
        block.setWert(key(nummer, usb, sheet, row), wert);
    }

    qel2::QELIdentifier key(std::string_view nummer, int usb = 1, int sheet = 1, int row = 1) const {
        return qel2::QELIdentifier(qel2::getPfadNameZuFeld(validator.getMetaDaten(), nummer), {sheet, row}, usb);
    }

    qel2::PrintDaten printDaten(std::string_view file = "") const {
        return {block, 0, 1, validator, request.parameter, stammdaten, file};
    }

    zorv_k7v_2017::KTValidator_zorv_k7v_2017 validator;
    qel2::QELErklDaten block;
    FakePrintRequest request;
    FakeStammdaten stammdaten;
};

}  // namespace zorv::test
