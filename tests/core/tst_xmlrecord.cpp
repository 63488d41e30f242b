#include <QTest>
class TestX : public QObject { Q_OBJECT private Q_SLOTS: void nothing() {} };
QTEST_GUILESS_MAIN(TestX)
#include "tst_xmlrecord.moc"
