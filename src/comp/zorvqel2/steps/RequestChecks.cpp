/*
 * Checks a request as a whole: how many blocks it has, whether their tickets differ and, if a
 * print is wanted, whether the PDF files can be written. The steps share no state and stop at the
 * first failure. Two of them use checkHasBlocks() to turn away a null or empty list before they
 * look at blocks, whereas the print check refuses only a null list and accepts an empty one.
 */
#include "comp/zorvqel2/steps/RequestChecks.h"

#include <cerrno>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/print/PrintUtils.h"
#include "zorvapi/HostObjects.h"

namespace zorv::qel2 {
namespace {

// A null list and an empty one get different codes. Callers may dereference the list only after
// ok.
ReturnCode checkHasBlocks(const QELNutzdatenListe* liste) {
    if (!liste) return ReturnCode::inconsistentState;
    if (liste->size() > 0) return ReturnCode::ok;
    ZORV_LOG(error) << "Interner Fehler: Es liegen keine Nutzdaten vor";
    return ReturnCode::internalError;
}

/// Whether an existing file opens for reading and writing, and nobody else holds a lock on it.
bool opensExclusively(const std::string& path) {
    // Without O_CREAT an absent file fails, and without O_TRUNC the content stays as it is.
    // O_NONBLOCK keeps the call from waiting on a special file such as a pipe, and O_NOCTTY keeps
    // a terminal from becoming the controlling one.
    const int file = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) return false;
    // Any other failure means a file system without locks.
    const bool heldByOthers = ::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(file);
    // Closing the descriptor gives up the lock, so the answer describes this moment and reserves
    // nothing for the later print.
    return !heldByOthers;
}

// An existing file is only probed. For an absent one, creating it is the test, and the file is
// deleted again afterwards.
ReturnCode checkWritable(IFileSystemObject& file, const std::string& name) {
    if (name.empty()) {
        ZORV_LOG(error) << "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden";
        return ReturnCode::internalError;
    }
    file.setPfad(name);
    if (file.pruefeZugriff(Zugriff::existiert)) {
        if (file.pruefeZugriff(Zugriff::schreiben) && opensExclusively(name)) return ReturnCode::ok;
        ZORV_LOG(error) << "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " << name;
        return ReturnCode::pdfNotWritable;
    }
    if (!file.anlegen()) {
        ZORV_LOG(error) << "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " << name;
        return ReturnCode::pdfNotWritable;
    }
    file.loeschen(0);
    return ReturnCode::ok;
}

}  // namespace

ReturnCode NoSammeldatenAllowed::process(IProcessingRequest& request, const ProcessingContext&, ProcessingResult&) {
    const QELNutzdatenListe* liste = expectNutzdatenListe(request);
    if (const ReturnCode code = checkHasBlocks(liste); code != ReturnCode::ok) return code;
    // checkHasBlocks() has ruled out zero, so any other size is two or more.
    if (liste->size() == 1) return ReturnCode::ok;
    ZORV_LOG(error) << "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.";
    return ReturnCode::tooManyBlocks;
}

ReturnCode CheckNutzdatenTickets::process(IProcessingRequest& request, const ProcessingContext&, ProcessingResult&) {
    const QELNutzdatenListe* liste = expectNutzdatenListe(request);
    if (const ReturnCode code = checkHasBlocks(liste); code != ReturnCode::ok) return code;

    ZORV_LOG(debug) << "NutzdatenTickets-Checks";
    std::set<std::string_view> tickets;
    for (int i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->getNutzdatenblock(i).getNutzdatenTicket();
        // insert() reports false for a ticket already in the set: with "A", "B", "A" the third
        // block ends the check. Two blocks with empty tickets count as duplicates too. The set
        // holds views, so the tickets must stay unchanged until the loop ends.
        if (tickets.insert(ticket).second) continue;
        ZORV_LOG(error) << "Nutzdatenticket " << ticket << " kommt mehrfach vor";
        return ReturnCode::duplicateTicket;
    }
    return ReturnCode::ok;
}

ReturnCode CheckPrintWriteAccess::process(IProcessingRequest& request, const ProcessingContext& context,
                                          ProcessingResult&) {
    const IProcessingParameters& parameter = request.getParameter();
    // This comes before the list is fetched, so without a print even a null list passes this step.
    if (!parameter.isDruckGewuenscht()) return ReturnCode::ok;
    const QELNutzdatenListe* liste = expectNutzdatenListe(request);
    if (!liste) return ReturnCode::inconsistentState;

    const auto file = createHostObject<IFileSystemObject>(context.getHostContext());
    if (!file) {
        // The two texts tell a host that lacks the interface from one whose object could not be
        // made; the code is the same.
        ZORV_LOG(error) << (hostOffers<IFileSystemObject>()
                                ? "Dateisystemobjekt kann nicht instanziiert werden"
                                : "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return ReturnCode::internalError;
    }
    for (int i = 0; i < liste->size(); ++i) {
        const std::string name =
            PrintUtils::getOutputFileName(context.getHostContext(), parameter.getPdfDateiname(),
                                          liste->getNutzdatenblock(i).getNutzdatenTicket(), liste->size() > 1);
        // One file object serves all blocks, because checkWritable() gives it a new path each
        // time.
        if (const ReturnCode code = checkWritable(*file, name); code != ReturnCode::ok) return code;
    }
    return ReturnCode::ok;
}

}  // namespace zorv::qel2
