/*
 * Maps special-folder tokens to the platform's writable standard locations. listAll() builds the
 * table afresh on each call, and resolve() looks one token up in it or in a table the caller
 * already has.
 */
#include "ftpspecialfolders.h"

#include "ftprecords.h"

#include <QStandardPaths>

QHash<QString, QString> TFtpSpecialFolders::listAll()
{
    QHash<QString, QString> map;
    const auto add = [&map](const QString& token, QStandardPaths::StandardLocation location) {
        QString path = QStandardPaths::writableLocation(location);
        if (path.isEmpty())
            return;
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        map.insert(token, path);
    };
    add(TMyFtpFileHeader::Special_Folder_User_Documents, QStandardPaths::DocumentsLocation);
    add(TMyFtpFileHeader::Special_Folder_User_Desktop, QStandardPaths::DesktopLocation);
    add(TMyFtpFileHeader::Special_Folder_Program_Data, QStandardPaths::AppDataLocation);
    return map;
}

QString TFtpSpecialFolders::resolve(const QString& token, const QHash<QString, QString>* map)
{
    if (token == TMyFtpFileHeader::Special_Folder_Computer)
        return {};
    // A given map is the only source: a token missing from it yields an empty string, with no
    // second look through listAll().
    if (map)
        return map->value(token);
    return listAll().value(token);
}
