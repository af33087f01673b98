#pragma once
#include <QStringList>
#include <QTextEdit>
#include <QVariant>
#include <functional>
#include <optional>

// The HTML editor of the bulk e-mail composer: a rich text editor that
// answers the composer's command numbers (HtmlBicim::Komut) with their
// statuses and runs them, and a document object that knows a few commands by
// name. It reports when its first document is ready and every change of the
// selection, the caret's format or the text.
class DHTMLEdit : public QTextEdit {
    Q_OBJECT
  public:
    explicit DHTMLEdit(QWidget *ebeveyn = nullptr);

    // 0 not supported, 1 disabled, 3 enabled, 7 on at the caret, 11 mixed.
    int QueryStatus(int komut) const;
    // Runs a command. With option 0 the picture and hyperlink commands ask
    // for what they need; with option 2 they take it from `arguman`. Gives the
    // value of a reading command (true for the others), nothing when the
    // command could not run.
    std::optional<QVariant> ExecCommand(int komut, int secenek = 0, const QVariant &arguman = {});

    // The document object's commands by name (letter case does not matter).
    bool execCommand(const QString &ad);
    bool queryCommandEnabled(const QString &ad) const;
    bool queryCommandValue(const QString &ad) const;

    // The document as HTML text: the body of the e-mail.
    QString DocumentHTML() const;
    // The picture files the picture command put into the document, in the
    // order they were inserted.
    QStringList EklenenResimler() const { return eklenenResimler_; }

    // Answers the hyperlink prompt in place of a person (tests): gets the
    // address the selection links to now and returns the new one, nothing
    // when the user cancels.
    static std::function<std::optional<QString>(const QString &onceki)> KopruSorucu;

  signals:
    // The editor's first document is ready (once, after the editor is made).
    void DocumentComplete();
    // The selection, the caret's format or the text changed; several changes
    // in one go are reported once.
    void DisplayChanged();

  private:
    bool ResimKoy(const QString &yol);
    bool KopruKoy(const QString &adres);
    std::optional<QString> KopruSor(const QString &onceki);
    void DegisiklikBildir();

    QStringList eklenenResimler_;
    bool bildirimBekliyor_ = false;
};
