#include "optbase.h"

#include "buildsettings.h"
#include "compression.h"
#include "privatefiles.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString TOptBase::fDefaultFileName;

QString TSafeFile::backupFileName(const QString& fileName)
{
    return fileName + QStringLiteral(".bak");
}

qint64 TSafeFile::maxReadSize()
{
    return XVM_MAX_STORED_FILE_BYTES;
}

bool TSafeFile::write(const QString& fileName, const QByteArray& data, bool backup)
{
    if (fileName.isEmpty())
        return false;
    const QFileInfo info(fileName);
    // The file holds secrets: a folder made for it is private, and so is the
    // configuration folder it may lie in (see PrivateFiles).
    if (!PrivateFiles::makeFolder(info.absolutePath()))
        return false;

    if (info.exists()) {
        // Tightened before the copy, which takes the file's permissions.
        PrivateFiles::restrictFile(fileName);
        if (backup) {
            // The copy holds the content before this write, whether the write
            // then succeeds or not; a failing copy does not stop the write.
            const QString backupName = backupFileName(fileName);
            QFile::remove(backupName);
            QFile::copy(fileName, backupName);
            PrivateFiles::restrictFile(backupName);
        }
    }

    QSaveFile saveFile(fileName);
    if (saveFile.open(QIODevice::WriteOnly)) {
        // Before the first byte: the temporary file is the file-to-be.
        saveFile.setPermissions(PrivateFiles::FileMode);
        if (saveFile.write(data) != data.size()) {
            saveFile.cancelWriting();
            return false;
        }
        return saveFile.commit();
    }

    // No temporary file can be made next to the target (for example in a
    // folder that is not writable): write the target itself.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, PrivateFiles::FileMode))
        return false;
    const qint64 written = file.write(data);
    file.close();
    return written == data.size() && file.error() == QFileDevice::NoError;
}

QByteArray TSafeFile::readAll(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > maxReadSize()) {
        qWarning().noquote() << "TSafeFile: file is larger than" << maxReadSize() << "bytes, not read:" << fileName;
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return bytes;
}

TOptBase::TOptBase(const QString& fileName) : fFileName(fileName.isEmpty() ? fDefaultFileName : fileName) {}

bool TOptBase::save(bool force)
{
    TMyXmlLocker locker(this);
    if (force || !fDeferredSave)
        return internalSave();
    fSavePending = true;
    return true;
}

bool TOptBase::internalSave()
{
    fSavePending = false;
    if (fFileName.isEmpty())
        return false;
    QByteArray bytes;
    if (!serialize(bytes))
        return false;
    beforeWrite();
    return TSafeFile::write(fFileName, bytes, true);
}

bool TOptBase::load()
{
    TMyXmlLocker locker(this);
    QByteArray bytes = TSafeFile::readAll(fFileName);
    // Without a file name there is no backup copy either (".bak" alone would
    // name a file in the current folder).
    if (!isValidStoredData(bytes) && !fFileName.isEmpty()) {
        QByteArray backup = TSafeFile::readAll(TSafeFile::backupFileName(fFileName));
        if (isValidStoredData(backup)) {
            qWarning() << "TOptBase: options file is missing or corrupt, restored from backup:" << fFileName;
            bytes = std::move(backup);
        }
    }
    return unSerialize(bytes);
}

bool TOptBase::isValidStoredData(const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    QByteArray plain;
    const QByteArray* document = &data;
    if (fCompressed) {
        if (!TMyZLibCompressor::gzipDecompress(data, plain))
            return false;
        document = &plain;
    }
    QDomDocument doc;
    return parseDocument(*document, doc);
}

void TOptBase::beforeWrite() {}
