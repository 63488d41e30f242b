#pragma once

#include "xmlbase.h"

#include <QByteArray>
#include <QString>

// Whole-file writing that never leaves a half-written file behind: the data
// go into a temporary file in the same folder that replaces the target on
// commit, optionally after the old content has been copied to "<name>.bak".
class TSafeFile
{
public:
    static QString backupFileName(const QString& fileName);
    static bool write(const QString& fileName, const QByteArray& data, bool backup);
    // The whole content; empty when the name is empty, the file is missing,
    // cannot be read or is larger than maxReadSize.
    static QByteArray readAll(const QString& fileName);
    // Options and address-book files larger than this are refused instead
    // of being read into memory.
    static qint64 maxReadSize();
};

// An XML options document bound to one file. An ordinary save only marks it
// as pending (the owner's timer writes it); loading falls back to the ".bak"
// copy when the file is missing or damaged.
class TOptBase : public TMyXmlBase
{
public:
    explicit TOptBase(const QString& fileName = QString());

    // Writes now when forced or when saving is not deferred; otherwise marks
    // the document as pending and returns true.
    bool save(bool force);
    bool internalSave();
    // Reads the file, or its backup copy when the file is not usable. True
    // even when neither was usable (every field then has its default).
    bool load();
    // Not empty and parses as a record document from outside does (after
    // decompression for a compressed record): a file nested deeper than the
    // records accept is not valid, so the backup copy is tried.
    bool isValidStoredData(const QByteArray& data);
    // Called after the document has been serialised, before the file is written.
    virtual void beforeWrite();

    QString fFileName;
    bool fDeferredSave = true;
    bool fSavePending = false;

    // File name of an options document constructed without one.
    static QString fDefaultFileName;
};
