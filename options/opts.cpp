/*
 * Maps the options record to and from the child elements of one XML node. Listed elements go into
 * typed members; the others are copied into the private document fKept on load and appended again
 * on save. Subsystems with a record of their own reach their element there through
 * readKeptRecord() and storeKeptRecord(), which change memory only, so a stored record reaches the
 * file with the next save. Loading replaces both the members and fKept, and the record's mutex
 * guards them together.
 */
#include "opts.h"

#include "core/viewerbackup.h"

#include <QSet>

const QString TOpts::OptionsFileName = QStringLiteral("config.xml");
const QString TOpts::RootName = QStringLiteral("options");

namespace GlobalViewer {
TOpts* Opt = nullptr;
} // namespace GlobalViewer

namespace {

// Element names, in document order.
const QString kAddressBookList = QStringLiteral("address_book_list");
// These names are the file format. After a rename the old element counts as unlisted: it is kept
// and written back, while the member falls back to its default.
const QString kStateMainWindow = QStringLiteral("state_main_window");
const QString kGeometryMainWindow = QStringLiteral("geometry_main_window");
const QString kStateItemsHeader = QStringLiteral("state_items_header");
const QString kDefaultConnection = QStringLiteral("default_connection");
const QString kLastXmlGroupId = QStringLiteral("last_xml_group_id");
const QString kLastAddressBookId = QStringLiteral("last_address_book_id");
const QString kCheckedMode = QStringLiteral("checked_mode");
const QString kSkippedAbList = QStringLiteral("skipped_ab_list");
const QString kFtpFormGeometry = QStringLiteral("ftp_form_geometry");
const QString kFtpHeaderLeft = QStringLiteral("ftp_header_left");
const QString kFtpHeaderRight = QStringLiteral("ftp_header_right");
const QString kFtpBookmarks = QStringLiteral("ftp_bookmarks");
const QString kTerminalFormGeometry = QStringLiteral("terminal_form_geometry");
const QString kTerminalShell = QStringLiteral("terminal_shell");
const QString kTerminalUserContext = QStringLiteral("terminal_user_context");
const QString kTerminalFontSize = QStringLiteral("terminal_font_size");
const QString kUpdateKind = QStringLiteral("update_kind");
const QString kUpdateLast = QStringLiteral("update_last");
const QString kHostTargetWindows = QStringLiteral("host_target_windows");
const QString kHostTargetLinux = QStringLiteral("host_target_linux");
const QString kHostTargetMac = QStringLiteral("host_target_mac");
const QString kNotificationsDisableAutoRetrieve = QStringLiteral("notifications_disable_auto_retrieve");
const QString kNotifications = QStringLiteral("notifications");
const QString kLanguage = QStringLiteral("language");
const QString kTheme = QStringLiteral("theme");
const QString kLogEnabled = QStringLiteral("log_enabled");
const QString kLogErrors = QStringLiteral("log_errors");
const QString kLogStoreToDisk = QStringLiteral("log_store_to_disk");
const QString kBackupAddressBook = QStringLiteral("backup_address_book");
const QString kBackupAddressBookDir = QStringLiteral("backup_address_book_dir");

} // namespace

TOpts::TOpts(const QString& fileName) : TOptBase(fileName)
{
    XmlRootName = RootName;
    // fKept needs its root element from the start: storeKeptRecord() appends below it, and may be
    // called before anything was loaded.
    fKept.appendChild(fKept.createElement(QStringLiteral("kept")));
}

TOpts::~TOpts() = default;

// Decides between member and fKept. A new option needs its name here as well as in
// serializeToNode() and unSerializeFromNode(); if it were left out here, its element would be both
// read into the member and kept, and the next save would write it twice.
bool TOpts::isListed(const QString& name)
{
    // Built once, on the first call; the language makes that initialization safe across threads.
    static const QSet<QString> names{
        kAddressBookList, kStateMainWindow, kGeometryMainWindow, kStateItemsHeader, kDefaultConnection,
        kLastXmlGroupId, kLastAddressBookId, kCheckedMode, kSkippedAbList, kFtpFormGeometry, kFtpHeaderLeft,
        kFtpHeaderRight, kFtpBookmarks, kTerminalFormGeometry, kTerminalShell, kTerminalUserContext,
        kTerminalFontSize, kUpdateKind, kUpdateLast, kHostTargetWindows, kHostTargetLinux, kHostTargetMac,
        kNotificationsDisableAutoRetrieve, kNotifications, kLanguage, kTheme, kLogEnabled, kLogErrors,
        kLogStoreToDisk, kBackupAddressBook, kBackupAddressBookDir,
    };
    return names.contains(name);
}

// Takes no lock itself, though it reads every listed member and fKept, so the caller must hold the
// record's mutex for the whole call.
void TOpts::serializeToNode(QDomElement& node)
{
    // The list is given only the parent node and no element name. kAddressBookList serves
    // isListed() alone, so it has to match the name the list uses.
    address_book_list.serializeToParentNode(node);
    writeDataNodeValue(node, kStateMainWindow, state_main_window);
    writeDataNodeValue(node, kGeometryMainWindow, geometry_main_window);
    writeDataNodeValue(node, kStateItemsHeader, state_items_header);
    writeDataNodeValue(node, kDefaultConnection, default_connection);
    writeStringNodeValue(node, kLastXmlGroupId, last_xml_group_id);
    writeStringNodeValue(node, kLastAddressBookId, last_address_book_id);
    writeInt32NodeValue(node, kCheckedMode, checked_mode);
    writeStringNodeValue(node, kSkippedAbList, skipped_ab_list);
    writeDataNodeValue(node, kFtpFormGeometry, ftp_form_geometry);
    writeDataNodeValue(node, kFtpHeaderLeft, ftp_header_left);
    writeDataNodeValue(node, kFtpHeaderRight, ftp_header_right);
    writeDataNodeValue(node, kFtpBookmarks, ftp_bookmarks);
    writeDataNodeValue(node, kTerminalFormGeometry, terminal_form_geometry);
    writeStringNodeValue(node, kTerminalShell, terminal_shell);
    writeInt32NodeValue(node, kTerminalUserContext, terminal_user_context);
    writeInt32NodeValue(node, kTerminalFontSize, terminal_font_size);
    writeInt32NodeValue(node, kUpdateKind, update_kind);
    writeInt64NodeValue(node, kUpdateLast, update_last);
    writeInt32NodeValue(node, kHostTargetWindows, host_target_windows);
    writeInt32NodeValue(node, kHostTargetLinux, host_target_linux);
    writeInt32NodeValue(node, kHostTargetMac, host_target_mac);
    writeBoolNodeValue(node, kNotificationsDisableAutoRetrieve, notifications_disable_auto_retrieve);
    writeStringNodeValue(node, kNotifications, notifications);
    writeStringNodeValue(node, kLanguage, language);
    writeStringNodeValue(node, kTheme, theme);
    writeBoolNodeValue(node, kLogEnabled, log_enabled);
    writeBoolNodeValue(node, kLogErrors, log_errors);
    writeBoolNodeValue(node, kLogStoreToDisk, log_store_to_disk);
    writeBoolNodeValue(node, kBackupAddressBook, backup_address_book);
    writeStringNodeValue(node, kBackupAddressBookDir, backup_address_book_dir);

    // Nodes belong to the document that created them, so each kept element is imported as a deep
    // copy. fKept stays intact and can be written again by the next save.
    QDomDocument doc = node.ownerDocument();
    const QDomElement kept = fKept.documentElement();
    for (QDomElement e = kept.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // A kept element's name is never one of the listed ones, so it
        // cannot collide with what was written above.
        node.appendChild(doc.importNode(e, true));
    }
}

// Replaces the whole state rather than merging: an element absent from node sets its member to the
// fallback given here, not to the value it had before. The fallbacks repeat the member defaults in
// the header and must be changed together with them.
void TOpts::unSerializeFromNode(QDomElement& node)
{
    // A missing nested list leaves the record as it is: start from empty.
    address_book_list.clearBooks();
    address_book_list.unSerializeFromParentNode(node);
    state_main_window = readDataNodeValue(node, kStateMainWindow);
    geometry_main_window = readDataNodeValue(node, kGeometryMainWindow);
    state_items_header = readDataNodeValue(node, kStateItemsHeader);
    default_connection = readDataNodeValue(node, kDefaultConnection);
    last_xml_group_id = readStringNodeValue(node, kLastXmlGroupId, QString());
    last_address_book_id = readStringNodeValue(node, kLastAddressBookId, QString());
    checked_mode = readInt32NodeValue(node, kCheckedMode, 0);
    skipped_ab_list = readStringNodeValue(node, kSkippedAbList, QString());
    ftp_form_geometry = readDataNodeValue(node, kFtpFormGeometry);
    ftp_header_left = readDataNodeValue(node, kFtpHeaderLeft);
    ftp_header_right = readDataNodeValue(node, kFtpHeaderRight);
    ftp_bookmarks = readDataNodeValue(node, kFtpBookmarks);
    terminal_form_geometry = readDataNodeValue(node, kTerminalFormGeometry);
    terminal_shell = readStringNodeValue(node, kTerminalShell, QString());
    terminal_user_context = readInt32NodeValue(node, kTerminalUserContext, 0);
    terminal_font_size = readInt32NodeValue(node, kTerminalFontSize, 0);
    // Falls back to 1, not 0, like the member's default.
    update_kind = readInt32NodeValue(node, kUpdateKind, 1);
    update_last = readInt64NodeValue(node, kUpdateLast, 0);
    host_target_windows = readInt32NodeValue(node, kHostTargetWindows, 0);
    host_target_linux = readInt32NodeValue(node, kHostTargetLinux, 0);
    host_target_mac = readInt32NodeValue(node, kHostTargetMac, 0);
    notifications_disable_auto_retrieve = readBoolNodeValue(node, kNotificationsDisableAutoRetrieve, false);
    notifications = readStringNodeValue(node, kNotifications, QString());
    language = readStringNodeValue(node, kLanguage, QString());
    theme = readStringNodeValue(node, kTheme, QString());
    log_enabled = readBoolNodeValue(node, kLogEnabled, false);
    // On unless the file says otherwise, as is backup_address_book below; the other flags fall
    // back to false.
    log_errors = readBoolNodeValue(node, kLogErrors, true);
    log_store_to_disk = readBoolNodeValue(node, kLogStoreToDisk, false);
    backup_address_book = readBoolNodeValue(node, kBackupAddressBook, true);
    backup_address_book_dir = readStringNodeValue(node, kBackupAddressBookDir, QString());

    // Everything else is kept as it was read, in document order.
    fKept = QDomDocument();
    // A fresh document drops the elements of an earlier load, so loading twice does not pile them
    // up. It also drops records stored since then and not yet saved.
    QDomElement kept = fKept.createElement(QStringLiteral("kept"));
    fKept.appendChild(kept);
    // Only direct child elements are visited; comments and text between them are not carried over.
    // The copy is deep, so it outlives the document node belongs to.
    for (QDomElement e = node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!isListed(e.tagName()))
            kept.appendChild(fKept.importNode(e, true));
    }
}

// Works on the file name, not on the members: the copy has to be made before the new content
// replaces the file.
void TOpts::beforeWrite()
{
    TViewerBackup::backupFile(fFileName, QString());
}

QByteArray TOpts::defaultConnection()
{
    // Held while the return value is copied, so the caller can go on using its copy without the
    // lock.
    TMyXmlLocker locker(this);
    return default_connection;
}

QString TOpts::skippedAbList()
{
    TMyXmlLocker locker(this);
    return skipped_ab_list;
}

// Changes the member only; the caller has to save the options for the value to reach the file.
void TOpts::setSkippedAbList(const QString& value)
{
    TMyXmlLocker locker(this);
    skipped_ab_list = value;
}

// A name that occurs twice among the kept elements is listed twice.
QStringList TOpts::keptElementNames() const
{
    TMyXmlLocker locker(this);
    QStringList names;
    const QDomElement kept = fKept.documentElement();
    for (QDomElement e = kept.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append(e.tagName());
    return names;
}

bool TOpts::readKeptRecord(TMyXmlBase& record) const
{
    TMyXmlLocker locker(this);
    // With several kept elements of the same name, the first one is read.
    QDomElement element = fKept.documentElement().firstChildElement(record.XmlRootName);
    if (element.isNull())
        return false;
    // The options' lock comes first and the record's second, here and in storeKeptRecord(). Code
    // that takes both must keep this order, or two threads can block each other.
    TMyXmlLocker recordLocker(&record);
    // element is a handle onto the kept tree, not a copy: a record that altered the node while
    // reading would alter what the next save writes.
    record.unSerializeFromNode(element);
    return true;
}

void TOpts::storeKeptRecord(TMyXmlBase& record)
{
    // A listed element is written from its member; a kept copy of it would
    // be written a second time.
    if (isListed(record.XmlRootName))
        return;
    TMyXmlLocker locker(this);
    QDomElement kept = fKept.documentElement();
    // Created by fKept itself, so it can be inserted below without an import.
    QDomElement fresh = fKept.createElement(record.XmlRootName);
    {
        // The record's lock covers only its serialization; the swap below needs just the options'
        // lock.
        TMyXmlLocker recordLocker(&record);
        record.serializeToNode(fresh);
    }
    // Replacing keeps the place in the order: with a, b, c kept, storing b gives a, new b, c,
    // while storing d appends it. Only the first element of that name is replaced.
    const QDomElement old = kept.firstChildElement(record.XmlRootName);
    if (old.isNull())
        kept.appendChild(fresh);
    else
        kept.replaceChild(fresh, old);
}
