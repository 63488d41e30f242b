/*
 * Renders small SVG files through TThemedSvgIconEngine and compares single pixels, cache entries
 * and sizes with expected values. Test functions get their files from write(), then reach the
 * engine directly, through themedIcon(), or by way of Qt's own plugin lookup. The ink colour is
 * static state shared by all engines, so init() puts it back before each test function and each
 * data row. main() must hide the installed icon engines before the application object exists;
 * after that Qt Test drives the slots.
 */
#include "widgets/pluginpaths.h"
#include "widgets/themedsvgiconengine.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEnginePlugin>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <QPluginLoader>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <memory>

namespace {

// The same colour as the #34495e fill in most drawings, so with this ink set the left half is
// expected to look just as it was written.
const QColor LightInk(0x34, 0x49, 0x5e);
const QColor DarkInk(0xc9, 0xd1, 0xd9);
const QColor Red(0xff, 0x00, 0x00);

// 16 x 16: the left half in the given colour, the right half red, which
// no ink ever replaces.
QByteArray twoHalves(const QByteArray& fill, const QByteArray& comment = QByteArray())
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">" + comment
           + "<rect width=\"8\" height=\"16\" fill=\"" + fill
           + "\"/><rect x=\"8\" width=\"8\" height=\"16\" fill=\"#ff0000\"/></svg>";
}

// Compresses in one call and returns an empty array if zlib fails at the start or cannot finish
// the stream.
QByteArray gzipped(const QByteArray& data)
{
    // The braces zero the allocator fields, which zlib reads during initialisation; null there
    // selects its default allocators.
    z_stream stream{};
    // Window bits of 15 ask for the largest window, and the added 16 makes zlib write a gzip
    // header and trailer instead of its own wrapper.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound() gives the worst-case size, so a single deflate() call with Z_FINISH has room
    // for the whole stream.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // Cuts the worst-case buffer down to the bytes really produced; otherwise padding zeros would
    // follow the gzip trailer.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    // With Z_FINISH only Z_STREAM_END means that all input and the trailer were written; Z_OK
    // would mean a truncated stream.
    return result == Z_STREAM_END ? out : QByteArray();
}

QColor pixelAt(const QPixmap& pixmap, int x, int y)
{
    // Coordinates are device pixels. QColor built from a QRgb drops the alpha and is opaque, so a
    // fully transparent pixel reads as black here; tests that care about alpha read the image
    // themselves.
    return QColor(pixmap.toImage().pixel(x, y));
}

// Builds the icon around the engine directly, bypassing plugin lookup, so the result does not
// depend on which plugin Qt would choose. The QIcon owns the engine.
QIcon themedIcon(const QString& path, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off)
{
    QIcon icon(new TThemedSvgIconEngine);
    icon.addFile(path, QSize(), mode, state);
    return icon;
}

// Searches the statically linked plugins by class name. The metadata is written only on a match,
// and the returned object is the plugin's shared instance, which the caller must not delete.
QIconEnginePlugin* themedPlugin(QJsonObject* metaData)
{
    const auto plugins = QPluginLoader::staticPlugins();
    for (const QStaticPlugin& plugin : plugins) {
        const QJsonObject data = plugin.metaData();
        if (data.value(QLatin1String("className")).toString() == QLatin1String("TThemedSvgIconPlugin")) {
            *metaData = data;
            return qobject_cast<QIconEnginePlugin*>(plugin.instance());
        }
    }
    return nullptr;
}

} // namespace

class TestThemedSvgIcon : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: a slot ending in _data fills the table for the test of
    // the same name, and cleanupTestCase() runs once after the last test.
    void init();
    void cleanupTestCase();
    void pluginServesSvgSuffixes();
    void reinking_data();
    void reinking();
    void inkChangeRendersCachedIconAnew();
    void cacheKeyNamesSerialStateSizeScaleAndInk_data();
    void cacheKeyNamesSerialStateSizeScaleAndInk();
    void invalidFileIsNotRegistered();
    void laterFileReplacesEarlier();
    void addedPixmapServesMatchingSize();
    void modeAndStateFallback_data();
    void modeAndStateFallback();
    void paintUsesDevicePixels();

private:
    QString write(const QString& name, const QByteArray& content);
    // Lives as long as the test object and removes its files with it. All tests share the
    // directory, so writing a name again overwrites the earlier file.
    QTemporaryDir fDir;
};

QString TestThemedSvgIcon::write(const QString& name, const QByteArray& content)
{
    // The name may contain a folder, as in "fixed/ink.svg", so the parent directory is created
    // first.
    const QString path = fDir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write is treated like a failed open, and the run ends, because later colour checks
    // would only report a misleading mismatch. The file is closed on return, which flushes it
    // before an engine reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestThemedSvgIcon::init()
{
    TThemedSvgIconEngine::setInkColor(LightInk);
}

void TestThemedSvgIcon::cleanupTestCase()
{
    TThemedSvgIconEngine::setInkColor(LightInk);
}

void TestThemedSvgIcon::pluginServesSvgSuffixes()
{
    QVERIFY(TThemedSvgIconEngine::isActive());
    QJsonObject metaData;
    QIconEnginePlugin* plugin = themedPlugin(&metaData);
    QVERIFY(plugin);
    // A static plugin's metadata keeps the interface id at the top level and the plugin's own
    // JSON, with its suffix keys, one level down under "MetaData".
    QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QLatin1String(QIconEngineFactoryInterface_iid));
    QCOMPARE(metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray(),
             QJsonArray({QLatin1String("svg"), QLatin1String("svgz"), QLatin1String("svg.gz")}));

    // create() hands the engine to the caller, hence the unique_ptr. An empty file name must still
    // give an engine, only one with no picture.
    const std::unique_ptr<QIconEngine> empty(plugin->create(QString()));
    QVERIFY(empty->isNull());
    QCOMPARE(empty->key(), QStringLiteral("themed-svg"));

    const QString svg = write(QStringLiteral("plain.svg"), twoHalves("#34495e"));
    const QString svgz = write(QStringLiteral("plain.svgz"), gzipped(twoHalves("#34495e")));
    for (const QString& path : {svg, svgz}) {
        // Here Qt chooses the engine by file suffix. QIcon::name() asks the engine for its name,
        // so the next check shows which engine was picked.
        const QIcon icon(path);
        QCOMPARE(icon.name(), QStringLiteral("themed-svg"));
        QVERIFY(!icon.isNull());
        QCOMPARE(pixelAt(icon.pixmap(16), 12, 8), Red);
    }
}

// The last two columns are the colours expected in the left half while LightInk and then DarkInk
// is set. A row with the same colour twice describes a file that must not be re-inked.
void TestThemedSvgIcon::reinking_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");
    QTest::newRow("source ink") << "ink.svg" << twoHalves("#34495e") << LightInk << DarkInk;
    QTest::newRow("source ink in upper case") << "upper.svg" << twoHalves("#34495E") << LightInk << DarkInk;
    // A comment in the file names black as its ink. Under LightInk the black must stay as drawn,
    // and only DarkInk replaces it.
    QTest::newRow("declared black") << "black.svg" << twoHalves("#000000", "<!-- theme:ink=#000000 -->")
                                    << QColor(Qt::black) << DarkInk;
    // The fill differs from the usual #34495e by one in the blue channel, so it can only be
    // replaced because the declaration names it; letter case must not matter in keyword or digits.
    QTest::newRow("declared in other letter case")
        << "near.svg" << twoHalves("#34495D", "<!-- Theme:Ink=#34495d -->") << QColor(0x34, 0x49, 0x5d) << DarkInk;
    // Three digits do not count as a declaration, so #34495e remains the ink to replace. The next
    // row expects the same for a sixth digit that is not hexadecimal.
    QTest::newRow("declared ink not six digits")
        << "short.svg" << twoHalves("#34495e", "<!-- theme:ink=#000 -->") << LightInk << DarkInk;
    QTest::newRow("declared ink not hex")
        << "nothex.svg" << twoHalves("#34495e", "<!-- theme:ink=#00000g -->") << LightInk << DarkInk;
    QTest::newRow("ink absent") << "green.svg" << twoHalves("#00ff00") << QColor(Qt::green) << QColor(Qt::green);
    // The drawing equals the first row's; only the folder name "fixed" keeps its colour from
    // changing.
    QTest::newRow("fixed folder") << "fixed/ink.svg" << twoHalves("#34495e") << LightInk << LightInk;
    QTest::newRow("svgz as stored") << "ink.svgz" << gzipped(twoHalves("#34495e")) << LightInk << LightInk;
    QTest::newRow("svg.gz as stored") << "ink.svg.gz" << gzipped(twoHalves("#34495e")) << LightInk << LightInk;
}

void TestThemedSvgIcon::reinking()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    const QIcon icon = themedIcon(write(name, content));
    QVERIFY(!icon.isNull());

    const QPixmap lightPixmap = icon.pixmap(16);
    // Column 4 lies in the middle of the left half and column 12 in the middle of the right one,
    // well away from the edge at 8 where colours could blend.
    QCOMPARE(pixelAt(lightPixmap, 4, 8), light);
    QCOMPARE(pixelAt(lightPixmap, 12, 8), Red);

    // The icon object stays the same across the change: an existing icon must pick up the new ink
    // at its next request.
    TThemedSvgIconEngine::setInkColor(DarkInk);
    const QPixmap darkPixmap = icon.pixmap(16);
    QCOMPARE(pixelAt(darkPixmap, 4, 8), dark);
    QCOMPARE(pixelAt(darkPixmap, 12, 8), Red);
}

void TestThemedSvgIcon::cacheKeyNamesSerialStateSizeScaleAndInk_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("tail"); // after the serial
    // The parts are mode, state, width, height, scale times 1000, and ink with alpha. Normal is 0
    // and Off is 1 in QIcon, so 16 x 16 at 2.0 in DarkInk gives _0_1_16_16_2000_ffc9d1d9.
    QTest::newRow("dark, 16 at 2.0") << DarkInk << QSize(16, 16) << 2.0 << "_0_1_16_16_2000_ffc9d1d9";
    QTest::newRow("light, 24 x 12 at 1.25") << LightInk << QSize(24, 12) << 1.25 << "_0_1_24_12_1250_ff34495e";
    // Each colour channel must keep two digits: blue 0x0a with no red or green has to end in
    // 00000a, not in a.
    QTest::newRow("zeros inside the ink") << QColor(0, 0, 0x0a) << QSize(8, 8) << 1.0 << "_0_1_8_8_1000_ff00000a";
}

void TestThemedSvgIcon::cacheKeyNamesSerialStateSizeScaleAndInk()
{
    QFETCH(QColor, ink);
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(QString, tail);
    TThemedSvgIconEngine::setInkColor(ink);
    TThemedSvgIconEngine engine;
    engine.addFile(write(QStringLiteral("key.svg"), twoHalves("#34495e")), QSize(), QIcon::Normal, QIcon::Off);
    // Earlier rows and tests may have left pictures behind; without clearing, one of them could be
    // counted below.
    QPixmapCache::clear();
    QVERIFY(!engine.scaledPixmap(size, QIcon::Normal, QIcon::Off, scale).isNull());
    // The engine's serial is not known from outside: exactly one serial
    // names the picture in the cache.
    int found = 0;
    QPixmap cached;
    // Adds up the hits over all candidate serials. A miss leaves the pixmap untouched, so after
    // the loop it holds the picture that was found.
    for (int serial = 0; serial < 100000; ++serial)
        found += QPixmapCache::find(QStringLiteral("$themed_svgicon_%1").arg(serial) + tail, &cached) ? 1 : 0;
    QCOMPARE(found, 1);
    QCOMPARE(cached.devicePixelRatio(), scale);
}

void TestThemedSvgIcon::inkChangeRendersCachedIconAnew()
{
    const QIcon icon = themedIcon(write(QStringLiteral("cached.svg"), twoHalves("#34495e")));
    const QPixmap first = icon.pixmap(16);
    QCOMPARE(icon.pixmap(16).cacheKey(), first.cacheKey()); // served from the cache

    // The ink is always opaque.
    TThemedSvgIconEngine::setInkColor(QColor(0, 128, 0, 10));
    QCOMPARE(TThemedSvgIconEngine::inkColor(), QColor(0, 128, 0));
    // Read with its alpha instead of through pixelAt(), which would hide a translucent result.
    const QImage inked = icon.pixmap(16).toImage();
    QCOMPARE(inked.pixel(4, 8), qRgba(0, 128, 0, 255));

    TThemedSvgIconEngine::setInkColor(LightInk);
    QCOMPARE(pixelAt(icon.pixmap(16), 4, 8), LightInk);

    // A copy that takes another file is drawn from its own file.
    QIcon copy = icon;
    // addFile() detaches the copy, which clones the engine. Size, mode, state and ink are equal
    // for both icons, so if they shared cache keys, one would be given the other's picture.
    copy.addFile(write(QStringLiteral("blue.svg"), twoHalves("#0000ff")));
    QCOMPARE(pixelAt(copy.pixmap(16), 4, 8), QColor(Qt::blue));
    QCOMPARE(pixelAt(icon.pixmap(16), 4, 8), LightInk);
}

void TestThemedSvgIcon::invalidFileIsNotRegistered()
{
    const QString broken = write(QStringLiteral("broken.svg"), "<svg this is not");
    // The same broken file is tried through Qt's plugin lookup and then with the engine built
    // directly.
    QVERIFY(QIcon(broken).isNull());
    QVERIFY(themedIcon(broken).isNull());
    QVERIFY(themedIcon(fDir.filePath(QStringLiteral("missing.svg"))).isNull());

    TThemedSvgIconEngine engine;
    // Adding the probe path must leave the engine empty: no pixmap, and the invalid size (-1, -1)
    // that a default QSize has.
    engine.addFile(QString::fromLatin1(TThemedSvgIconEngine::Probe_Path), QSize(), QIcon::Normal, QIcon::Off);
    QVERIFY(engine.isNull());
    QVERIFY(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).isNull());
    QCOMPARE(engine.actualSize(QSize(16, 16), QIcon::Normal, QIcon::Off), QSize(-1, -1));
}

void TestThemedSvgIcon::laterFileReplacesEarlier()
{
    TThemedSvgIconEngine engine;
    engine.addFile(write(QStringLiteral("first.svg"), twoHalves("#00ff00")), QSize(), QIcon::Normal, QIcon::Off);
    QCOMPARE(pixelAt(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off), 4, 8), QColor(Qt::green));
    // Both pixmap requests agree in mode, state, size and ink, so the green picture cached by the
    // first must not answer the second.
    engine.addFile(write(QStringLiteral("second.svg"), twoHalves("#0000ff")), QSize(), QIcon::Normal, QIcon::Off);
    QCOMPARE(pixelAt(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off), 4, 8), QColor(Qt::blue));
    // An invalid file does not displace a valid one.
    engine.addFile(write(QStringLiteral("bad.svg"), "no svg"), QSize(), QIcon::Normal, QIcon::Off);
    QCOMPARE(pixelAt(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off), 4, 8), QColor(Qt::blue));
}

void TestThemedSvgIcon::addedPixmapServesMatchingSize()
{
    TThemedSvgIconEngine engine;
    // Two pixmaps of equal size under the same mode and state, to show which one wins.
    QPixmap older(32, 32);
    older.fill(Qt::yellow);
    QPixmap added(32, 32);
    added.fill(Qt::green);
    engine.addPixmap(older, QIcon::Normal, QIcon::Off);
    engine.addPixmap(added, QIcon::Normal, QIcon::Off);
    QVERIFY(!engine.isNull());
    // Without a file nothing else can be drawn.
    QVERIFY(engine.scaledPixmap(QSize(16, 16), QIcon::Normal, QIcon::Off, 1.0).isNull());

    // A wide file: 32 x 16.
    engine.addFile(write(QStringLiteral("wide.svg"),
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"16\">"
                         "<rect width=\"32\" height=\"16\" fill=\"#0000ff\"/></svg>"),
                   QSize(), QIcon::Normal, QIcon::Off);
    // 16 x 16 at scale 2.0 needs 32 x 32 device pixels, exactly the size of the added pixmaps, so
    // the file is passed over.
    const QPixmap doubled = engine.scaledPixmap(QSize(16, 16), QIcon::Normal, QIcon::Off, 2.0);
    QCOMPARE(doubled.cacheKey(), added.cacheKey()); // the most recent one, unchanged
    // The matching pixmap decides the size here; the wide file alone would give 32 x 16.
    QCOMPARE(engine.actualSize(QSize(32, 32), QIcon::Normal, QIcon::Off), QSize(32, 32));

    // At scale 1.0 no pixmap has the 16 x 16 pixels asked for, so the 32 x 16 file is fitted into
    // that box and comes out 16 x 8.
    const QPixmap drawn = engine.scaledPixmap(QSize(16, 16), QIcon::Normal, QIcon::Off, 1.0);
    QCOMPARE(drawn.size(), QSize(16, 8)); // aspect ratio kept
    QCOMPARE(pixelAt(drawn, 8, 4), QColor(Qt::blue));
    QCOMPARE(engine.actualSize(QSize(16, 16), QIcon::Normal, QIcon::Off), QSize(16, 8));

    // 20 x 1.5 gives a box of 30 x 30 device pixels, and the 2:1 drawing fills 30 x 15 of it.
    const QPixmap scaled = engine.scaledPixmap(QSize(20, 20), QIcon::Normal, QIcon::Off, 1.5);
    QCOMPARE(scaled.size(), QSize(30, 15));
    QCOMPARE(scaled.devicePixelRatio(), 1.5);
}

void TestThemedSvgIcon::modeAndStateFallback_data()
{
    // Two files, green and blue, under two keys; which one a request draws.
    QTest::addColumn<int>("greenMode");
    QTest::addColumn<int>("greenState");
    QTest::addColumn<int>("blueMode");
    QTest::addColumn<int>("blueState");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("green");
    // True where the request is for a mode other than Normal and the chosen file was added for a
    // different mode; the style then has to derive the look.
    QTest::addColumn<bool>("styleDerived");
    const int N = QIcon::Normal, A = QIcon::Active, D = QIcon::Disabled, S = QIcon::Selected;
    const int On = QIcon::On, Off = QIcon::Off;
    QTest::newRow("exact key") << N << Off << A << Off << N << Off << true << false;
    // Green is Active/Off and blue is Normal/On; for Normal/Off the Active file wins because its
    // state matches.
    QTest::newRow("opposite mode before opposite state") << A << Off << N << On << N << Off << true << false;
    QTest::newRow("same mode, opposite state") << N << On << D << Off << N << Off << true << false;
    QTest::newRow("active falls back to normal") << N << On << A << Off << A << On << true << true;
    QTest::newRow("disabled before selected") << D << Off << S << Off << N << Off << true << false;
    QTest::newRow("selected before opposite state") << S << Off << D << On << N << Off << true << false;
    QTest::newRow("disabled of a normal-only icon") << N << Off << D << On << D << Off << true << true;
    QTest::newRow("normal then active for disabled") << A << Off << D << On << D << Off << true << true;
    QTest::newRow("own mode, opposite state") << S << On << D << Off << S << Off << true << false;
    QTest::newRow("other state of normal before other mode") << N << On << D << Off << S << Off << true << true;
    // Both files are Disabled and the request is Selected/On, so blue wins by its matching state
    // and the style turns it into the selected look.
    QTest::newRow("other mode kept for last") << D << Off << D << On << S << On << false << true;
}

void TestThemedSvgIcon::modeAndStateFallback()
{
    QFETCH(int, greenMode);
    QFETCH(int, greenState);
    QFETCH(int, blueMode);
    QFETCH(int, blueState);
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(bool, green);
    QFETCH(bool, styleDerived);
    const QString greenFile = write(QStringLiteral("fallback-green.svg"), twoHalves("#00ff00"));
    const QString blueFile = write(QStringLiteral("fallback-blue.svg"), twoHalves("#0000ff"));
    TThemedSvgIconEngine engine;
    engine.addFile(greenFile, QSize(), QIcon::Mode(greenMode), QIcon::State(greenState));
    engine.addFile(blueFile, QSize(), QIcon::Mode(blueMode), QIcon::State(blueState));

    // A second engine draws the expected file on its own under Normal/Off, giving a reference free
    // of any fallback.
    TThemedSvgIconEngine plain;
    plain.addFile(green ? greenFile : blueFile, QSize(), QIcon::Normal, QIcon::Off);
    QPixmap expected = plain.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off);
    if (styleDerived) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        expected = QApplication::style()->generatedIconPixmap(QIcon::Mode(mode), expected, &option);
    }
    const QPixmap drawn = engine.pixmap(QSize(16, 16), QIcon::Mode(mode), QIcon::State(state));
    // QImage comparison also fails on differing formats, so both sides are brought to the same one
    // first.
    QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32),
             expected.toImage().convertToFormat(QImage::Format_ARGB32));
}

void TestThemedSvgIcon::paintUsesDevicePixels()
{
    // A stripe half a logical pixel wide fills exactly one device pixel at
    // ratio 2 when the picture is drawn at device resolution.
    const QIcon icon = themedIcon(write(QStringLiteral("stripe.svg"),
                                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                                        "<rect x=\"8\" width=\"0.5\" height=\"16\" fill=\"#34495e\"/></svg>"));
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        icon.paint(&painter, QRect(0, 0, 16, 16));
    }
    const QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // Logical x 8 is device column 16 at ratio 2, and a width of 0.5 is one column. A picture
    // drawn at 16 x 16 and then enlarged would spill into a neighbouring column, which the next
    // two checks exclude.
    QCOMPARE(result.pixel(16, 10), LightInk.rgb());
    QCOMPARE(qAlpha(result.pixel(17, 10)), 0);
    QCOMPARE(qAlpha(result.pixel(15, 10)), 0);
}

int main(int argc, char** argv)
{
    pluginpaths::hideInstalledIconEngines();
    QApplication app(argc, argv);
    // Broken files are part of the cases; Qt's complaints about them are not.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    // Created after the application and destroyed before it, since its tests use pixmaps and the
    // style.
    TestThemedSvgIcon test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_themedsvgicon.moc"
