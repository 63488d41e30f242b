/*
 * Holds version, device and operating-system data as XML records, and judges from them whether
 * newer codecs can be used. The record of the running program is one shared object, filled under
 * its lock on the first call of current(). Records received as XML are filled field by field
 * instead, with 0, false or empty text for what is absent. The operating-system part is a nested
 * record with its own reading, writing and display name, which the codec checks consult.
 */
#include "version.h"

#include "geoid.h"
#include "globalconst.h"
#include "xmlfields.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QSysInfo>

#include <limits>

namespace {

constexpr qint32 kProtocolVersion = 8;
// Inclusive limit for both codec checks: version 70269 fails, 70270 passes.
constexpr qint32 kFirstVersionWithNewCodecs = 70270;
// displayName shows this value as macOS.
constexpr qint32 kClientOs = 5;

// The leading decimal number of a version component ("04" gives 4, "rc1" 0).
qint32 leadingNumber(QStringView part)
{
    qint64 value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow; 2147483648 gives 0, not a
        // cut-off number.
        if (value > std::numeric_limits<qint32>::max())
            return 0;
    }
    return qint32(value);
}

} // namespace

// ---------------------------------------------------------------------------

TMyOSInfo::TMyOSInfo()
{
    XmlRootName = QStringLiteral("my_os_info");
}

void TMyOSInfo::serializeToNode(QDomElement& node)
{
    writeInt32NodeValue(node, QStringLiteral("client_os"), client_os);
    writeInt32NodeValue(node, QStringLiteral("os_version_major"), os_version_major);
    writeInt32NodeValue(node, QStringLiteral("os_version_minor"), os_version_minor);
    writeInt32NodeValue(node, QStringLiteral("framework"), framework);
}

void TMyOSInfo::unSerializeFromNode(QDomElement& node)
{
    readFields(TXmlFields(node));
}

void TMyOSInfo::readFields(const TXmlFields& fields)
{
    // An absent field reads as 0, and a major version of 0 then counts as unknown: displayName
    // leaves the number out and isZstdSupported refuses.
    client_os = fields.int32(QStringLiteral("client_os"), 0);
    os_version_major = fields.int32(QStringLiteral("os_version_major"), 0);
    os_version_minor = fields.int32(QStringLiteral("os_version_minor"), 0);
    framework = fields.int32(QStringLiteral("framework"), 0);
}

void TMyOSInfo::getInfo()
{
    // "12" on Debian 12, "22.04" on Ubuntu 22.04, "14.4.1" on macOS 14.4.1.
    const QString text = QSysInfo::productVersion();
    // The views point into text, which must outlive them. "14.4.1" gives 14 and 4, "12" gives 12
    // and 0; a third part is dropped.
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('.'));
    client_os = kClientOs;
    os_version_major = parts.size() > 0 ? leadingNumber(parts.at(0)) : 0;
    os_version_minor = parts.size() > 1 ? leadingNumber(parts.at(1)) : 0;
    framework = ViewerFramework;
}

bool TMyOSInfo::isWindowsXP() const
{
    TMyXmlLocker locker(this);
    return client_os == 1 && os_version_major == 5 && (os_version_minor == 1 || os_version_minor == 2);
}

QString TMyOSInfo::displayName() const
{
    qint32 c, major, minor;
    {
        // The three numbers are copied under the lock so that they belong together; the name is
        // built after it is released.
        TMyXmlLocker locker(this);
        c = client_os;
        major = os_version_major;
        minor = os_version_minor;
    }
    const auto withVersion = [&](const QString& name) {
        // 14 and 4 give "macOS 14.4"; with a major version of 0 only the name is returned.
        if (major > 0)
            return name + QStringLiteral(" %1.%2").arg(major).arg(minor);
        return name;
    };
    switch (c) {
    case 1:
        // Windows 10 and 11 both report major version 10, so they share one name.
        if (major >= 10)
            return QStringLiteral("Windows 10/11");
        if (major == 6 && minor == 3)
            return QStringLiteral("Windows 8.1");
        if (major == 6 && minor == 2)
            return QStringLiteral("Windows 8");
        if (major == 6 && minor == 1)
            return QStringLiteral("Windows 7");
        if (major == 6 && minor == 0)
            return QStringLiteral("Windows Vista");
        if (major == 5 && (minor == 1 || minor == 2))
            return QStringLiteral("Windows XP");
        if (major < 1)
            return QStringLiteral("Windows");
        // Pairs without a name of their own keep their numbers: 5.0 gives "Windows 5.0".
        return QStringLiteral("Windows %1.%2").arg(major).arg(minor);
    case 2:
        return withVersion(QStringLiteral("iOS"));
    case 3:
        return withVersion(QStringLiteral("Android"));
    case 4:
        return QStringLiteral("Linux");
    case 5:
        return withVersion(QStringLiteral("macOS"));
    default:
        // 0, as read from a record without the field, ends here too and gives an empty name.
        return {};
    }
}

// ---------------------------------------------------------------------------

TVersion* const TVersion::fCurrentVersion = new TVersion();

TVersion::TVersion() : fOsInfo(std::make_unique<TMyOSInfo>())
{
    XmlRootName = QStringLiteral("r_version");
}

TVersion::~TVersion() = default;

void TVersion::serializeToNode(QDomElement& node)
{
    writeStringNodeValue(node, QStringLiteral("product"), product);
    writeInt32NodeValue(node, QStringLiteral("version"), version);
    writeStringNodeValue(node, QStringLiteral("text_version"), text_version);
    writeInt32NodeValue(node, QStringLiteral("beta_version"), beta_version);
    writeInt32NodeValue(node, QStringLiteral("protocol_version"), protocol_version);
    writeInt32NodeValue(node, QStringLiteral("kind"), kind);
    writeInt32NodeValue(node, QStringLiteral("module"), module);
    writeStringNodeValue(node, QStringLiteral("id"), id);
    writeStringNodeValue(node, QStringLiteral("device_name"), device_name);
    writeInt32NodeValue(node, QStringLiteral("country_code"), country_code);
    writeStringNodeValue(node, QStringLiteral("user_data"), user_data);
    writeStringNodeValue(node, QStringLiteral("system_hash"), system_hash);
    writeBoolNodeValue(node, QStringLiteral("is_agent"), is_agent);
    writeBoolNodeValue(node, QStringLiteral("is_admin"), is_admin);
    // Written as a number, unlike the flags around it; reading takes any non-zero value as true,
    // so a 2 read in is written back as 1.
    writeInt32NodeValue(node, QStringLiteral("bph_version"), bph_version ? 1 : 0);
    writeBoolNodeValue(node, QStringLiteral("con_pty_supported"), con_pty_supported);
    fOsInfo->serializeToParentNode(node);
}

void TVersion::unSerializeFromNode(QDomElement& node)
{
    product = readStringNodeValue(node, QStringLiteral("product"), QString());
    version = readInt32NodeValue(node, QStringLiteral("version"), 0);
    text_version = readStringNodeValue(node, QStringLiteral("text_version"), QString());
    beta_version = readInt32NodeValue(node, QStringLiteral("beta_version"), 0);
    protocol_version = readInt32NodeValue(node, QStringLiteral("protocol_version"), 0);
    kind = readInt32NodeValue(node, QStringLiteral("kind"), 0);
    module = readInt32NodeValue(node, QStringLiteral("module"), 0);
    id = readStringNodeValue(node, QStringLiteral("id"), QString());
    device_name = readStringNodeValue(node, QStringLiteral("device_name"), QString());
    country_code = readInt32NodeValue(node, QStringLiteral("country_code"), 0);
    user_data = readStringNodeValue(node, QStringLiteral("user_data"), QString());
    system_hash = readStringNodeValue(node, QStringLiteral("system_hash"), QString());
    is_agent = readBoolNodeValue(node, QStringLiteral("is_agent"), false);
    is_admin = readBoolNodeValue(node, QStringLiteral("is_admin"), false);
    bph_version = readInt32NodeValue(node, QStringLiteral("bph_version"), 0) != 0;
    con_pty_supported = readBoolNodeValue(node, QStringLiteral("con_pty_supported"), false);
    fOsInfo->unSerializeFromParentNode(node);
    // Stops current() from replacing values that were read into the shared record.
    fFilled = true;
}

TVersion* TVersion::current()
{
    TVersion* record = fCurrentVersion;
    // The check and the filling happen under one lock, so two threads cannot both fill the record.
    // setCurrent locks it again on the same thread, so the lock must be recursive.
    TMyXmlLocker locker(record);
    if (!record->fFilled)
        record->setCurrent();
    return record;
}

// Fills in what the program and the system can tell. Fields such as id, kind, module, user_data,
// is_agent and is_admin keep the values they had.
void TVersion::setCurrent()
{
    TMyXmlLocker locker(this);
    product = GlobalConst::VerAbbr;
    version = GlobalConst::XmlDocVersion;
    text_version = GlobalConst::VersionText;
    beta_version = 0;
    protocol_version = kProtocolVersion;
    device_name = QSysInfo::machineHostName();
    country_code = TGeoId::countryToGeoId(int(QLocale().territory()));
    fOsInfo->getInfo();
    con_pty_supported = true;

    const QString source = QString::fromUtf8(QSysInfo::machineUniqueId()) + QSysInfo::machineHostName() +
                           QSysInfo::productVersion();
    // 64 lower-case hex digits. The host name and system version are part of the input, so
    // renaming the computer or updating the system changes the hash.
    system_hash =
        QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex());
    fFilled = true;
}

bool TVersion::isVpxSupported() const
{
    // Only Windows is refused for an unknown version; an Android record with major version 0 goes
    // on to the version check.
    if (fOsInfo->client_os == 1 && fOsInfo->os_version_major == 0)
        return false;
    if (fOsInfo->isWindowsXP())
        return false;
    return version >= kFirstVersionWithNewCodecs;
}

bool TVersion::isZstdSupported() const
{
    TMyXmlLocker locker(this);
    // Stricter than isVpxSupported: major version 0 is refused whatever the system, so a record
    // without operating-system data gets false.
    if (fOsInfo->os_version_major == 0)
        return false;
    if (fOsInfo->isWindowsXP())
        return false;
    return version >= kFirstVersionWithNewCodecs;
}

// ---------------------------------------------------------------------------

TSystemInformation::TSystemInformation()
{
    XmlRootName = QStringLiteral("xvm_system_information");
}

void TSystemInformation::serializeToNode(QDomElement& node)
{
    // Writing and reading must use the same element name, or the user name comes back empty.
    writeStringNodeValue(node, QStringLiteral("current_user_name"), current_user_name);
}

void TSystemInformation::unSerializeFromNode(QDomElement& node)
{
    current_user_name = readStringNodeValue(node, QStringLiteral("current_user_name"), QString());
}
