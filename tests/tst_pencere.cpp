// The window base every window shares: a function key that a window names
// acts wherever the focus is in that window, and only there.
#include "Pencere.h"
#include "TestOrtam.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A window with a box, a list that handles keys itself (F2 edits a row of a
// list by default) and a button on F2.
struct Deneme : Pencere {
    QLineEdit *kutu = new QLineEdit(this);
    QTreeWidget *liste = new QTreeWidget(this);
    QPushButton *dugme = new QPushButton(QStringLiteral("KAYDET -F2-"), this);
    int basilma = 0, f5 = 0;
    Deneme() {
        auto *satir = new QTreeWidgetItem(liste, {QStringLiteral("SATIR")});
        satir->setFlags(satir->flags() | Qt::ItemIsEditable);
        liste->setCurrentItem(liste->topLevelItem(0));
        connect(dugme, &QPushButton::clicked, this, [this] { ++basilma; });
        TusBagla(Qt::Key_F2, dugme);
        TusBagla(Qt::Key_F5, [this] { ++f5; });
        show();
    }
};

} // namespace

class PencereTesti : public QObject {
    Q_OBJECT

  private slots:
    void fTuslari_data() {
        QTest::addColumn<int>("odak"); // 0 the box, 1 the list, 2 the button
        QTest::newRow("kutu") << 0;
        QTest::newRow("liste") << 1;
        QTest::newRow("dugme") << 2;
    }
    void fTuslari() {
        QFETCH(int, odak);
        Deneme p;
        QWidget *hedef = odak == 0   ? static_cast<QWidget *>(p.kutu)
                         : odak == 1 ? static_cast<QWidget *>(p.liste)
                                     : static_cast<QWidget *>(p.dugme);
        QTest::keyClick(hedef, Qt::Key_F2);
        QCOMPARE(p.basilma, 1);
        // The list did not take the key for itself.
        QCOMPARE(p.liste->findChildren<QLineEdit *>().size(), 0);
        QTest::keyClick(hedef, Qt::Key_F5);
        QCOMPARE(p.f5, 1);
        // A disabled button is not pressed.
        p.dugme->setEnabled(false);
        QTest::keyClick(hedef == p.dugme ? p.kutu : hedef, Qt::Key_F2);
        QCOMPARE(p.basilma, 1);
    }

    // Shift, Ctrl or Alt held with a window's key, or with Esc, changes nothing:
    // the key alone counts.
    void degistiriciler_data() {
        QTest::addColumn<int>("degistirici");
        QTest::newRow("yok") << int(Qt::NoModifier);
        QTest::newRow("Shift") << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl") << int(Qt::ControlModifier);
        QTest::newRow("Alt") << int(Qt::AltModifier);
        QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void degistiriciler() {
        QFETCH(int, degistirici);
        const auto d = Qt::KeyboardModifiers(degistirici);
        Deneme p;
        int f11 = 0, f12 = 0, esc = 0;
        p.TusBagla(Qt::Key_F11, [&] { ++f11; });
        p.TusBagla(Qt::Key_F12, [&] { ++f12; });
        QTest::keyClick(p.kutu, Qt::Key_F11, d);
        QTest::keyClick(p.liste, Qt::Key_F12, d);
        QTest::keyClick(p.dugme, Qt::Key_F2, d);
        QCOMPARE(f11, 1);
        QCOMPARE(f12, 1);
        QCOMPARE(p.basilma, 1);
        // Esc bound as a window key, and Esc on the cancel button.
        p.TusBagla(Qt::Key_Escape, [&] { ++esc; });
        QTest::keyClick(p.kutu, Qt::Key_Escape, d);
        QCOMPARE(esc, 1);
        QPointer<Pencere> iptalli = new Pencere;
        auto *vazgec = new QPushButton(QStringLiteral("VAZGEÇ"), iptalli);
        int vazgecildi = 0;
        QObject::connect(vazgec, &QPushButton::clicked, [&] { ++vazgecildi; });
        iptalli->IptalDugmesi(vazgec);
        auto *kutu = new QLineEdit(iptalli);
        iptalli->show();
        QTest::keyClick(kutu, Qt::Key_Escape, d);
        QCOMPARE(vazgecildi, 1);
        delete iptalli;
    }

    // Another window's keys act in that window only; a key nobody named
    // reaches the control as before.
    void baskaPencere() {
        Deneme p;
        Pencere diger;
        auto *kutu = new QLineEdit(&diger);
        diger.show();
        QTest::keyClick(kutu, Qt::Key_F2);
        QCOMPARE(p.basilma, 0);
        QTest::keyClicks(p.kutu, QStringLiteral("ab"));
        QCOMPARE(p.kutu->text(), QStringLiteral("ab"));
    }

    // A key whose function closes its window.
    void kapatanTus() {
        QPointer<Deneme> p = new Deneme;
        p->TusBagla(Qt::Key_F3, [&] { p->close(); });
        QTest::keyClick(p->kutu, Qt::Key_F3);
        QTRY_VERIFY(p.isNull());
    }
};

QTEST_MAIN(PencereTesti)
#include "tst_pencere.moc"
