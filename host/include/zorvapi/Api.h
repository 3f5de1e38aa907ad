#pragma once

/// Marks what host and plug-in share. Both are built with hidden visibility.
#define ZORV_API __attribute__((visibility("default")))

/// The boundary between the host and its plug-ins. Unless a call says otherwise:
/// - an argument is borrowed until the call returns;
/// - a returned reference or raw pointer is borrowed from the object that was asked, and lives as long as it does;
/// - texts are ISO-8859-15, and paths are the bytes that the operating system takes.
namespace zorv {

/// The host's state for one service. A plug-in only hands it back to the host's factories.
class ZORV_API IHostContext {
public:
    virtual ~IHostContext() = default;
};

/// The outcome of a call. A host may answer numbers beyond the named ones; a plug-in passes them on unchanged.
enum class ReturnCode : int {
    ok = 0,
    failed = 610001001,  ///< printing or writing failed; also a host's plain "no"
    plausibilityErrors = 610001002,
    hintsOnly = 610001003,
    noSelectListData = 610001008,
    inconsistentState = 610001017,  ///< data of an unexpected type
    internalError = 610001032,
    invalidRecipient = 610001038,
    invalidPublicKey = 610001048,
    duplicateTicket = 610001865,
    ndsWriteFailed = 610301001,
    xmlUnreadable = 610301006,
    insertedField = 610301106,    ///< the declaration holds a field that only the plug-in may insert
    tooManyElements = 610301109,  ///< a second Nutzdaten element
    tooManyBlocks = 610301110,
    pdfNotWritable = 610501004,
};

}  // namespace zorv
