#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "comp/zorvqel2/print/PrintDaten.h"
#include "formrules/KTValidator_zorv_k7v_2017.h"
#include "lib/Request.h"
#include "support/FakeHostData.h"

namespace zorv::test {

/// An empty declaration of the real form, with all that printing it needs.
struct PrintJob {
    /// \param nummer a field's number
    void set(std::string_view nummer, std::string_view wert, int usb = 1, int sheet = 1, int row = 1) {
        block.setWert(key(nummer, usb, sheet, row), wert);
    }

    qel2::QELIdentifier key(std::string_view nummer, int usb = 1, int sheet = 1, int row = 1) const {
        return qel2::QELIdentifier(qel2::getPfadNameZuFeld(validator.getMetaDaten(), nummer), {sheet, row}, usb);
    }

    /// Gives the request an empty list of blocks.
    qel2::QELNutzdatenListe& newList() {
        request.nutzdaten = std::make_unique<qel2::QELNutzdatenListe>();
        return static_cast<qel2::QELNutzdatenListe&>(*request.nutzdaten);
    }

    qel2::PrintDaten printDaten(std::string_view file = "") const {
        return {block, 0, 1, validator, request.parameters, stammdaten, file};
    }

    zorv_k7v_2017::KTValidator_zorv_k7v_2017 validator;
    qel2::QELErklDaten block;
    host::Request request;
    host::PrintRequest printRequest{request};
    FakeStammdaten stammdaten;
};

}  // namespace zorv::test
