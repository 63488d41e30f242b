#pragma once

#include "xmlbase.h"

#include <memory>

class TXmlFields;

// An operating system as a peer reports it: kind, version and the kind of
// client program.
class TMyOSInfo : public TMyXmlBase
{
public:
    TMyOSInfo();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;
    // As unSerializeFromNode, from the element's fields.
    void readFields(const TXmlFields& fields);

    // The framework this viewer reports for itself.
    static constexpr qint32 ViewerFramework = 2;

    // This viewer's own values: the running OS's version, ViewerFramework.
    void getInfo();
    bool isWindowsXP() const;
    QString displayName() const;

    qint32 client_os = 0; // 1 Windows, 2 iOS, 3 Android, 4 Linux, 5 macOS; 0 not set
    qint32 os_version_major = 0;
    qint32 os_version_minor = 0;
    qint32 framework = 0;
};

// The version and capability record exchanged with Hosts and servers.
class TVersion : public TMyXmlBase
{
public:
    TVersion();
    ~TVersion() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // This viewer's own record, filled on the first call from any thread.
    static TVersion* current();
    void setCurrent();

    // Whether VP8 screen coding may be used with the peer this record describes.
    bool isVpxSupported() const;
    // Whether zstd compression may be used with the peer this record describes.
    bool isZstdSupported() const;

    QString product;
    qint32 version = 0;
    QString text_version;
    qint32 beta_version = 0;
    qint32 protocol_version = 0;
    qint32 kind = 0;
    qint32 module = 0;
    QString id;
    QString device_name;
    qint32 country_code = 0;
    QString user_data;
    QString system_hash;
    bool is_agent = false;
    bool is_admin = false;
    bool bph_version = false;
    bool con_pty_supported = false;

    const std::unique_ptr<TMyOSInfo> fOsInfo;
    // Set once the record holds real values (filled here or read).
    bool fFilled = false;

    // The process-wide record of this viewer; created empty before main and
    // never deleted, filled by current().
    static TVersion* const fCurrentVersion;
};

// Who is logged on at the Host that sends the record.
class TSystemInformation : public TMyXmlBase
{
public:
    TSystemInformation();

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    QString current_user_name;
};
