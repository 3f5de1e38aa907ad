#pragma once

#include <string_view>
#include <vector>

#include "ruleruntime/meta/MetaLokalePflichtInfo.h"

namespace zorv_k7v_2017 {

using Feldliste = std::vector<tabrelrules_30_0::IndexMuster>;

/// From patterns joined by ";", such as "2920001[-1][1,1];AbsName[1,1]". Empty pieces are skipped.
Feldliste leseFeldliste(std::string_view text);

/// The four lists of mandatory fields while they are put together for a model, which their entries borrow.
/// A range is a text such as "1-5".
struct Pflichtlisten {
    void fuegeAdditivPflichtfeldHinzu(Feldliste bedingung, Feldliste pflicht, std::string_view ersterIndexBereich,
                                      std::string_view letzterIndexBereich);
    void fuegeAdditivPflichtmengeHinzu(Feldliste bedingung, Feldliste pflicht, std::string_view ersterIndexBereich,
                                       std::string_view letzterIndexBereich);
    void fuegeVordruckPflichtfeldHinzu(std::string_view bereich, std::string_view container, Feldliste pflicht);
    void fuegeVordruckPflichtmengeHinzu(std::string_view bereich, std::string_view container, Feldliste pflicht);

    /// Adds what this form needs on each of its sheets. It has no entries for the other three lists.
    void erzeugeVordruckPflichtfelder();

    const tabrelrules_30_0::IMetaDatenartVZApp& modell;
    tabrelrules_30_0::PflichtInfos additivPflichtfeld;
    tabrelrules_30_0::PflichtInfos additivPflichtmenge;
    tabrelrules_30_0::PflichtInfos vordruckPflichtfeld;
    tabrelrules_30_0::PflichtInfos vordruckPflichtmenge;
};

}  // namespace zorv_k7v_2017
