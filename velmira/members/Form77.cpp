/*
 * Builds a contact window whose label, tooltip and button take their web address from one setting.
 * The constructor reads the setting once for the texts, while a click reads it again, so after a
 * change the button opens the new address and the texts keep the old one until the window is built
 * anew.
 */
#include "Form77.h"

#include "Servis.h"
#include "cekirdek/Ayarlar.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString Form77::WebAdresi() {
    return Ayarlar::Oku(QStringLiteral("FirmaWebAdresi"), QStringLiteral("https://www.durnava.com.tr"))
        .toString();
}

Form77::Form77() {
    setObjectName(QStringLiteral("Form77"));
    setWindowTitle(QStringLiteral("Bize Ulaşın."));
    const QString adres = WebAdresi();
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setTextFormat(Qt::RichText);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setStyleSheet(
        QStringLiteral("QLabel { background: white; border: 1px solid #c0c0c0; padding: 18px; }"));
    // The label renders rich text, so the address is escaped: an "&" in it becomes "&amp;" and
    // cannot be read as markup.
    Image1->setText(
        QStringLiteral("<p style='font-size:16pt; font-weight:bold; color:#7a1f5c;'>Durnava Yazılım</p>"
                       "<p>Velmira Güzellik Salonu Yönetim Sistemi</p>"
                       "<p>Destek ve bilgi için web sayfamızı ziyaret edin:<br><b>%1</b></p>")
            .arg(adres.toHtmlEscaped()));
    MyButton1 = new QPushButton(QStringLiteral("Anasayfa"), this);
    MyButton1->setObjectName(QStringLiteral("MyButton1"));
    MyButton1->setToolTip(
        QStringLiteral("<b>ANASAYFA</b><br>%1 web sayfasını açar").arg(adres.toHtmlEscaped()));
    MyButton1->setAutoDefault(false);
    auto *d = new QVBoxLayout(this);
    d->addWidget(Image1);
    d->addWidget(MyButton1, 0, Qt::AlignRight);
    connect(MyButton1, &QPushButton::clicked, this, [] { Servis::AdresAc(WebAdresi()); });
}
