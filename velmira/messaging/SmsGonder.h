#pragma once
#include "Pencere.h"
#include "messaging/cekirdek/SmsAlicilar.h"
#include "messaging/cekirdek/SmsGonderim.h"

#include <memory>

class ListView;
class MobildevGonderici;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QThread;

// "Toplu Sms Gönderici": one SMS text for many recipients. The list is filled
// by the five loaders, by the member picker and by the windows that hand one
// recipient over; the message may hold the name and balance placeholders,
// which the send fills per recipient. Nothing here writes to a table.
class SmsGonder : public Pencere {
    Q_OBJECT
  public:
    SmsGonder();
    ~SmsGonder() override;

    // The loaders: each replaces the list.
    void GecerliNumarasiOlanTumCariler();
    void GecerliNumarasiOlanTumBorclular();
    void GecerliNumarasiOlanTumAlacaklilar();
    void BugunDoganlar();
    void BugunRandevusuOlanlar();

    // The first provider's send (one batch for the whole list).
    void MobildevSmsGonder();
    // The second provider's send (one request per recipient).
    void TopluSmsGonder();

    // The hand-over of one recipient by another window (the member card, the
    // salon-wide appointment list): an empty number is refused with a
    // message; otherwise the row joins the list, the count label is left as
    // it is, and the window is shown modally, from `acan` when it is given
    // (which is then activated again when this window closes).
    static void TekAliciAktar(const QString &numara, const QString &ad, const QString &bakiye,
                              Pencere *acan = nullptr);

    // Appends one recipient row without a tag (the picker, a hand-over).
    void AliciEkle(const QString &numara, const QString &ad, const QString &bakiye);
    // Writes the row count into the count label.
    void SayiYaz();
    // True while a send is under way.
    bool Gonderiyor() const { return is_ != nullptr; }

    ListView *ListView4;
    QLabel *Label38, *Label35;
    QTextEdit *Text2;
    QLineEdit *Text3;
    QRadioButton *Option1, *Option2;
    QCheckBox *Check1, *Check2;
    QPushButton *Button8, *Button7, *Button10, *Button1, *Button6, *Button2, *Button4, *Button3, *Button5,
        *Button20;

  protected:
    bool Kapaniyor() override;

  private:
    void Yukle(SmsYukleyici yukleyici);
    void SeciliyiCikart();
    void YerTutucuDegisti(const QString &yerTutucu, bool isaretli);
    void Gonder();
    QList<SmsAlici> Alicilar() const;
    // Runs a send on a worker thread while the window stays painted and
    // takes no input; `bitti` gets the result back on this thread.
    void ArkadaGonder(std::function<SmsSonuc()> gonder, std::function<void(const SmsSonuc &)> bitti);
    void SonucGoster(const SmsSonuc &sonuc);

    // The first provider's sender, made at the first send and kept while the window lives.
    std::unique_ptr<MobildevGonderici> gonderici_;
    QThread *is_ = nullptr;
};
