#pragma once

#include <vector>

#include "ruleruntime/meta/MetaTabellen.h"

namespace zorv_k7v_2017 {

/// The form's fields in the order of their numbers. Each has the same label on the screen as in print.
std::vector<tabrelrules_30_0::FeldBeschreibung> erzeugeFeldtabelle();

}  // namespace zorv_k7v_2017
