#include "ruleruntime/interfaces/ValidationLogger.h"

#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

using zorv::util::concat;

void ValidationLogger::regelNichtAusgewertet(std::string_view regel, std::string_view grund) const {
    if (isTraceEnabled()) info(concat("Regel <", regel, "> wird nicht ausgewertet. ", grund));
}

void ValidationLogger::regelFeuert(std::string_view regel, const IIdentifier& identifier, const IDaten& daten) const {
    if (isTraceEnabled()) info(concat("Regel '", regel, "' feuert für '"_l9, daten.getPfad(identifier), "'"));
}

void ValidationLogger::regelWirdGeprueft(std::string_view regel) const {
    if (isTraceEnabled()) trace(concat("Regel '", regel, "' wird geprüft."_l9));
}

void ValidationLogger::info(std::string_view meldung) const {
    if (logger_) logger_->info(meldung);
}

void ValidationLogger::trace(std::string_view meldung) const {
    if (logger_) logger_->trace(meldung);
}

void ValidationLogger::debug(std::string_view meldung) const {
    if (logger_) logger_->debug(meldung);
}

void ValidationLogger::error(std::string_view meldung) const {
    if (logger_) logger_->error(meldung);
}

void ValidationLogger::fatal(std::string_view meldung) const {
    if (logger_) logger_->fatal(meldung);
}

void ValidationLogger::warn(std::string_view meldung) const {
    if (logger_) logger_->warn(meldung);
}

Zeitpunkt ValidationLogger::starteZeitmessung() const {
    return isTraceEnabled() ? Zeitpunkt::clock::now() : Zeitpunkt();
}

void ValidationLogger::logLaufzeit(std::string_view text, Zeitpunkt start) const {
    if (!isTraceEnabled()) return;
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(Zeitpunkt::clock::now() - start);
    trace(concat(text, ": ", dauer.count(), " microsec"));
}

void ValidationLogger::logRegelLaufzeit(std::string_view regel, int nummer, Zeitpunkt start) const {
    if (isTraceEnabled()) logLaufzeit(nummer == 1 ? concat(regel) : concat(regel, '(', nummer, ')'), start);
}

}  // namespace tabrelrules_30_0
