/*
 * Builds a two-column menu of report buttons and wires each one to open its window. The
 * constructor does all the work: it makes the buttons, lays them out and then connects them, so a
 * new report needs a button, a place in sira and a connection. The report windows are fetched
 * through Pencereler::Pencere at the click, so opening the menu creates none of them.
 */
#include "Raporlamalar.h"

#include "KullaniciRaporla.h"
#include "Yetkiler.h"
#include "appointments/DogumGunleri.h"
#include "appointments/Rand_ListTumu.h"
#include "Pencereler.h"
#include "Servis.h"
#include "staff/PersonelTum.h"
#include "finance/CariAraligi.h"
#include "finance/GunlukKasa.h"
#include "finance/TumBorcluUyeler.h"
#include "products/Form19.h"
#include "account/referanslistesifrm.h"

#include <QGridLayout>
#include <QPushButton>

Raporlamalar::Raporlamalar() {
    setObjectName(QStringLiteral("Raporlamalar"));
    setWindowTitle(QStringLiteral("RAPORLAMALAR"));
    KapanirkenHareketYaz(true);

    auto dugme = [this](const QString &yazi, const char *ad) {
        auto *b = new QPushButton(yazi, this);
        b->setObjectName(QLatin1String(ad));
        // In a Qt dialog an auto-default button takes Enter while it has the focus; with this off,
        // Enter does not open whichever report happens to be focused.
        b->setAutoDefault(false);
        b->setMinimumSize(180, 56);
        return b;
    };
    Button1 = dugme(QStringLiteral("TÜM &BORÇLULAR"), "Button1");
    Button2 = dugme(QStringLiteral("GÜNLÜK &UYGULAMALAR"), "Button2");
    Button4 = dugme(QStringLiteral("KASA &RAPORU"), "Button4");
    Button6 = dugme(QStringLiteral("&TAHSİLATLAR"), "Button6");
    Button11 = dugme(QStringLiteral("&RANDEVULAR"), "Button11");
    Button15 = dugme(QStringLiteral("&DOĞUM GÜNLERİ"), "Button15");
    Button3 = dugme(QStringLiteral("&SATIŞ RAPORLAMA"), "Button3");
    Button18 = dugme(QStringLiteral("&PERSONEL ÖDEMELERİ"), "Button18");
    Button5 = dugme(QStringLiteral("TÜM REFERANSLAR"), "Button5");
    Button20 = dugme(QStringLiteral("&KULLANICI RAPORLARI"), "Button20");
    Button7 = dugme(QStringLiteral("Kapat -ESC-"), "Button7");

    auto *izgara = new QGridLayout(this);
    // The order here is the order on screen, filled row by row: Button6 has i = 3 and lands in row
    // 3 / 2 = 1, column 3 % 2 = 1.
    const QList<QPushButton *> sira{Button1,  Button2, Button4,  Button6, Button11,
                                    Button15, Button3, Button18, Button5, Button20};
    for (int i = 0; i < sira.size(); ++i)
        izgara->addWidget(sira[i], i / 2, i % 2);
    // Ten entries fill rows 0 to 4, so the close button takes row 10 / 2 = 5 across both columns.
    // This counts on an even number: with eleven, the last report button would also be in row 5
    // (10 / 2) and share it with the close button.
    izgara->addWidget(Button7, int(sira.size() / 2), 0, 1, 2);

    // Esc closes the menu whichever of its buttons has the focus.
    IptalDugmesi(Button7);
    connect(Button7, &QPushButton::clicked, this, &QWidget::close);
    // The right is asked at the click, not when the menu is built, and without it this handler
    // opens nothing.
    connect(Button11, &QPushButton::clicked, this, [] {
        if (YetkiVarMi(QStringLiteral("rendevular")))
            Servis::ModalGoster(Pencereler::Pencere<Rand_ListTumu>());
    });
    connect(Button15, &QPushButton::clicked, this, [] {
        if (YetkiVarMi(QStringLiteral("dogumgunleri")))
            Servis::ModalGoster(Pencereler::Pencere<DogumGunleri>());
    });
    connect(Button20, &QPushButton::clicked, this,
            [] { Servis::ModalGoster(Pencereler::Pencere<KullaniciRaporla>()); });
    connect(Button18, &QPushButton::clicked, this,
            [] { Servis::ModalGoster(Pencereler::Pencere<PersonelTum>()); });

    // The cash book, the debtors and the two date-range lists.
    connect(Button1, &QPushButton::clicked, this,
            [] { Servis::ModalGoster(Pencereler::Pencere<TumBorcluUyeler>()); });
    connect(Button2, &QPushButton::clicked, this,
            [] { Servis::ModalGoster(Pencereler::Pencere<GunlukUygulamalar>()); });
    connect(Button4, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<GunlukKasa>()); });
    connect(Button6, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<Tahsilatlar>()); });
    // The salon's product sales by dates.
    connect(Button3, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form19>()); });
    connect(Button5, &QPushButton::clicked, this,
            [] { Servis::ModalGoster(Pencereler::Pencere<referanslistesifrm>()); });
}
