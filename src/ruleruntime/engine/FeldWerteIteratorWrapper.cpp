/*
 * Puts trace output and an end check around an iterator over the data set. The caller asks
 * istGueltig(), reads the identifier and then steps on. Reading at the end is logged and thrown,
 * while weiter() goes straight to the wrapped iterator.
 */
#include "ruleruntime/engine/FeldWerteIteratorWrapper.h"

#include <stdexcept>
#include <utility>

#include "util/Concat.h"
#include "util/NumberText.h"

namespace tabrelrules_30_0 {

namespace {

using zorv::util::concat;
using zorv::util::toString;

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), trace_(logger_.isTraceEnabled()), iterator_(std::move(iterator)) {
    if (trace_) logger_.trace(concat("Neuer FeldWerteIteratorWrapper fuer iterator @", toString(iterator_.get())));
}

const IIdentifier& FeldWerteIteratorWrapper::getIdentifier() const {
    if (!istGueltig()) {
        const std::string meldung =
            concat("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @", toString(iterator_.get()),
                   " abzufragen, aber dieser iterator ist nicht gueltig.");
        // Logged before the throw, so the message is recorded even if a caller swallows the
        // exception.
        if (logger_.isErrorEnabled()) logger_.error(meldung);
        throw std::runtime_error(meldung);
    }
    const IIdentifier& identifier = iterator_->getIdentifier();
    if (trace_) {
        logger_.trace(concat("Aktuelles Element des FeldWerteIterators @", toString(iterator_.get()), " liefert <",
                             toString(&identifier), ">."));
    }
    return identifier;
}

void FeldWerteIteratorWrapper::weiter() {
    if (trace_) logger_.trace(concat("FeldWerteIterator @", toString(iterator_.get()), " wird weitergeschaltet."));
    iterator_->weiter();
}

}  // namespace tabrelrules_30_0
