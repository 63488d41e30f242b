#pragma once

#include <QString>

// The protected form in which address books keep passwords and PINs: the
// Base64 text of the text's UTF-16LE bytes encrypted under the built-in
// stored-password key.
namespace TStoredSecret {

// Empty for an empty text and when the encryption fails; never the plain text.
QString protect(const QString& plain);
// The same for any text, the empty text included (its encrypted blob, which
// tells a record that stores it that way from one that holds nothing);
// empty only when the encryption fails.
QString protectAny(const QString& plain);
// The plain text of a protected form; false (and an empty result) when the
// form is empty or does not decrypt.
bool unprotect(const QString& stored, QString& plain);

} // namespace TStoredSecret
