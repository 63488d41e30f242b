#pragma once

#include "addressbook/addressbooklist.h"
#include "addressbook/addressbookoptions.h"
#include "core/optbase.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

// The application's options: the document "config.xml" in the configuration
// folder (root element "options"). It holds the window layout, the list of
// address books, the settings of the options dialog and the remembered state
// of several windows, one member per element, each with its default.
//
// Elements this class does not list (those of subsystems built later, such
// as the address-book server accounts in "server_connect_context", and any
// an older or newer program wrote) are kept as they were read and written
// back unchanged after the listed ones, so a save never drops an element.
//
// Locking: the record's recursive mutex (TMyXmlLocker, or lock()/unlock())
// guards every member. Code that reads or changes several elements together
// holds it for the whole step; save() takes it itself. The options are used
// from the GUI thread and from worker threads that store a value.
class TOpts : public TOptBase, public IAddressBookOptions
{
public:
    static const QString OptionsFileName; // "config.xml"
    static const QString RootName;        // "options"

    // Every member at its default. An empty file name takes
    // TOptBase::fDefaultFileName.
    explicit TOpts(const QString& fileName = QString());
    ~TOpts() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;
    // A dated backup of the file as it still is on disk (at most once a day,
    // only while backups are enabled); the write goes ahead in any case.
    void beforeWrite() override;

    // What the connection manager reads and writes.
    TOptBase& optionsRecord() override { return *this; }
    QByteArray defaultConnection() override;
    QString skippedAbList() override;
    void setSkippedAbList(const QString& value) override;

    // Elements kept unchanged, in the order they were read.
    QStringList keptElementNames() const;
    // Reads a nested record from the kept element named by its root name
    // (the record keeps its values when there is none); false when none.
    bool readKeptRecord(TMyXmlBase& record) const;
    // Replaces the kept element of the record's root name with the record's
    // current content (appended when there was none). A record named like a
    // listed element is not kept.
    void storeKeptRecord(TMyXmlBase& record);

    // The listed elements, in document order.
    TAddressBookList address_book_list;
    QByteArray state_main_window;
    QByteArray geometry_main_window;
    QByteArray state_items_header;
    QByteArray default_connection;
    QString last_xml_group_id;
    QString last_address_book_id;
    qint32 checked_mode = 0;
    QString skipped_ab_list;
    QByteArray ftp_form_geometry;
    QByteArray ftp_header_left;
    QByteArray ftp_header_right;
    QByteArray ftp_bookmarks;
    QByteArray terminal_form_geometry;
    QString terminal_shell;
    qint32 terminal_user_context = 0;
    qint32 terminal_font_size = 0;
    qint32 update_kind = 1;
    qint64 update_last = 0;
    qint32 host_target_windows = 0;
    qint32 host_target_linux = 0;
    qint32 host_target_mac = 0;
    bool notifications_disable_auto_retrieve = false;
    QString notifications;
    QString language;
    QString theme;
    bool log_enabled = false;
    bool log_errors = true;
    bool log_store_to_disk = false;
    bool backup_address_book = true;
    QString backup_address_book_dir;

private:
    static bool isListed(const QString& name);

    // The kept elements as children of this document's root.
    QDomDocument fKept;
};

namespace GlobalViewer {
// The application's options, created and loaded by the main window; null
// before it and in tests that make their own.
extern TOpts* Opt;
} // namespace GlobalViewer
