#pragma once

#include <string_view>

namespace zorv::host {

/// The two forms of a declaration: the external one that a user sends, in its envelope or as a bare data block with
/// its Usb sheets, and the internal one that the plug-in writes, whose data block holds Vordruck sheets.
enum class DeclarationForm { unknown, external, internal };

/// Tells the form from the names of the elements alone, without parsing the document, and reads no further than the
/// first element that decides: a Vordruck or a Usb, or else the envelope. Any encoding in which ASCII stays as it is
/// will do. Unknown for a document in neither form, for one whose document type declaration has an internal subset,
/// and for one in another encoding.
DeclarationForm formOf(std::string_view document);

}  // namespace zorv::host
