#pragma once
#include "cekirdek/Belge.h"

#include <QWidget>
#include <functional>
#include <vector>

class QFormLayout;
class QLabel;

// The properties of the selected object, one editor each; a change becomes
// one undo step when the editor is left (or ticked, or chosen). A name the
// program writes into cannot be edited, and the panel says why.
class OzellikPaneli : public QWidget {
    Q_OBJECT
  public:
    explicit OzellikPaneli(QWidget *ust = nullptr);

    // Builds the editors for the selection (one object; several show only their number).
    void Goster(Ordelin::Belge *belge, const std::vector<rapor::Object *> &secili);
    // Reads the values again after a change or an undo.
    void Guncelle();

  private:
    struct Editor {
        Ordelin::OzellikBilgisi bilgi;
        std::function<void(const QVariant &)> goster; // puts a value into the editor
    };
    void Temizle();
    void EditorEkle(const Ordelin::OzellikBilgisi &bilgi);
    void Uygula(Ordelin::Ozellik ozellik, const QVariant &deger);

    QFormLayout *form_ = nullptr;
    QLabel *baslik_ = nullptr;
    QWidget *icerik_ = nullptr;
    Ordelin::Belge *belge_ = nullptr;
    rapor::Object *nesne_ = nullptr;
    QString ad_; // the object's name when the editors were built
    std::vector<Editor> editorler_;
    bool kuruluyor_ = false;
};
