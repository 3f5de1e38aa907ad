#pragma once

#include <string_view>

#include "comp/zorvqel2/xml/ErklHandler.h"

namespace zorv::qel2 {

/// Reads the external form: each Feld names its sheet, and may stand in a Usb. It must not bring a TeleNummer.
class ErklEdsHandler final : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

private:
    bool startInhaltElement(const Attributes& attributes) override;
    void endVorsatzChild(Element element, std::string_view text) override;
    void endInhaltElement(Element element) override;
    void readFeldAttributes(const Attributes& attributes);
    void readUsbAttributes(const Attributes& attributes);
};

/// Reads the internal form: each Feld stands in a Vordruck, and may hold a Kz with its Usb.
class ErklNdsHandler final : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

private:
    bool startVorsatzElement(const Attributes& attributes) override;
    bool startInhaltElement(const Attributes& attributes) override;
    void endVorsatzChild(Element element, std::string_view text) override;
    void endInhaltElement(Element element) override;
    void readFeldAttributes(const Attributes& attributes);
    void readVordruckAttributes(const Attributes& attributes);
    void readKzAttributes(const Attributes& attributes);
};

}  // namespace zorv::qel2
