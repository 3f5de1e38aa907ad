/*
 * Holds the blocks of a request by shared ownership, hands them out by a checked index and logs
 * them one after the other, numbered from 1.
 */
#include "comp/zorvqel2/model/QELNutzdatenListe.h"

#include <stdexcept>
#include <utility>

#include "comp/zorvqel2/log/Log.h"

namespace zorv::qel2 {

void QELNutzdatenListe::addNutzdatenblock(std::shared_ptr<QELDaten> block) {
    bloecke_.push_back(std::move(block));
}

QELDaten& QELNutzdatenListe::getNutzdatenblock(int index) const {
    // A negative index has to be refused before the cast, which would turn it into a huge number.
    // With two blocks, 0 and 1 are accepted.
    if (index < 0 || index >= size()) throw std::out_of_range("invalid vector<T> subscript");
    return *bloecke_[static_cast<std::size_t>(index)];
}

void QELNutzdatenListe::dump(IHostLogger* logger) const {
    ZORV_LOG_TO(logger, LogLevel::info) << "QELNutzdatenListe  Nutzdatenliste mit " << size() << " Nutzdatensaetzen:";
    for (int i = 0; i < size(); ++i) {
        ZORV_LOG_TO(logger, LogLevel::debug) << "QELNutzdatenListe  - " << i + 1 << ". Nutzdatensatz:";
        getNutzdatenblock(i).dump(logger);
    }
}

}  // namespace zorv::qel2
