// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"
#include "item.h"
#include "models.h"
#include "stem_parts.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>

#include <limits>
#include <memory>
#include <optional>

namespace quorla {

class AppState;

/** True when every picture of the item, stem and choices, has a photograph in the pack. */
[[nodiscard]] bool photoReady(const ContentPack& pack, const Item& item);

/**
 * The one scale of a question's stem and choices, so that both fit the space given. `wide` is a
 * window whose shortest side is at least 600; a non-finite or missing height leaves it unbounded.
 */
[[nodiscard]] double commonScale(bool wide, double width, double height, int choices, double stemWidth);

/**
 * The largest scale at which a question fits `height`: `fixed` is what does not scale (the question's
 * words, the gaps, the cards' letters) and `atOne` what does, at scale 1. Unbounded (infinity) when
 * nothing scales or the height is unknown; never below `floor`, where the view scrolls instead.
 */
[[nodiscard]] double heightFit(double height, double fixed, double atOne, double floor = 0.3);

/** How a choice card is marked. */
enum class Mark { none, right, wrong, picked };

/** The mark of one choice: right and wrong once revealed, the pick while not revealing. */
[[nodiscard]] Mark markFor(const Item& item, const QString& choiceId, const QString& chosen, bool reveal);
/** The mark's frame colour; a pick takes the theme's primary colour. */
[[nodiscard]] QColor markColour(Mark mark, const QColor& primary);
/** The screen reader's name of a choice card: "Answer {id}" or "Answer {id}: {text}". */
[[nodiscard]] QString choiceName(const Choice& choice);

/** One picture as the view draws it, at its display size for the view's scale. */
class PictureCell {
    Q_GADGET
    QML_VALUE_TYPE(pictureCell)
    Q_PROPERTY(bool blank MEMBER blank)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QUrl source MEMBER source)
    /** The drawing in grey, for the test-day style; empty in the other styles. */
    Q_PROPERTY(QUrl greySource MEMBER greySource)
    /** The photograph to show in its place; empty when the question shows drawings. */
    Q_PROPERTY(QUrl photo MEMBER photo)
    /** Where the picture lives, for the log line of a picture that fails. */
    Q_PROPERTY(QString where MEMBER where)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double height MEMBER height)

public:
    bool blank = false;
    QString path;
    QUrl source;
    QUrl greySource;
    QUrl photo;
    QString where;
    double width = 0;
    double height = 0;

    friend bool operator==(const PictureCell&, const PictureCell&) = default;
};

/** One answer card: its letter, picture or text, mark and whether it can be pressed. */
class ChoiceCard {
    Q_GADGET
    QML_VALUE_TYPE(choiceCard)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool hasPicture MEMBER hasPicture)
    Q_PROPERTY(quorla::PictureCell picture MEMBER picture)
    /** "none", "right", "wrong" or "picked". */
    Q_PROPERTY(QString mark MEMBER mark)
    Q_PROPERTY(QColor markColour MEMBER markColour)
    /** The icon font's glyph name beside the letter; empty for none. */
    Q_PROPERTY(QString markIcon MEMBER markIcon)
    Q_PROPERTY(bool pressable MEMBER pressable)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName)

public:
    QString id;
    QString text;
    bool hasPicture = false;
    PictureCell picture;
    QString mark;
    QColor markColour;
    QString markIcon;
    bool pressable = true;
    QString accessibleName;

    friend bool operator==(const ChoiceCard&, const ChoiceCard&) = default;
};

/**
 * Feeds one question's view: the item of the current pack with the id given, its question row,
 * stem pictures and choice cards at one common scale, in the household's picture style.
 */
class ItemViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY changed)
    /** The chosen choice's id; empty while unanswered. */
    Q_PROPERTY(QString chosen READ chosen WRITE setChosen NOTIFY changed)
    Q_PROPERTY(bool reveal READ reveal WRITE setReveal NOTIFY changed)
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    /** 0 or less for unbounded. */
    Q_PROPERTY(double availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY changed)
    /**
     * The height of what does not scale with the pictures (the question's words, the gaps, the
     * cards' letters and edges); once set, the pictures shrink so that everything fits the height.
     */
    Q_PROPERTY(double fixedHeight READ fixedHeight WRITE setFixedHeight NOTIFY changed)
    /** What a row of choice cards adds besides its pictures: frame, letter and edge (in fixedHeight once). */
    Q_PROPERTY(double cardChrome READ cardChrome WRITE setCardChrome NOTIFY changed)
    /** The window's shortest side is at least 600. */
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    /** The primary colour a picked card is framed in. */
    Q_PROPERTY(QColor primary READ primary WRITE setPrimary NOTIFY changed)

    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString stemText READ stemText NOTIFY changed)
    /** The correct choice's id; the view marks it only once revealed (tools that walk rounds read it). */
    Q_PROPERTY(QString answer READ answer NOTIFY changed)
    /** The text the listen button and the automatic reading say; empty for none. */
    Q_PROPERTY(QString speakableStem READ speakableStem NOTIFY changed)
    Q_PROPERTY(bool listenButtonShown READ listenButtonShown NOTIFY changed)
    /** A listening question for a child who does not read: the question is for the grown-up. */
    Q_PROPERTY(bool listenOnly READ listenOnly NOTIFY changed)
    /** A short question in a reader pack, drawn larger. */
    Q_PROPERTY(bool bigQuestion READ bigQuestion NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(QString stemType READ stemType NOTIFY changed)
    Q_PROPERTY(QVariantList stemCells READ stemCells NOTIFY changed)
    /** The correct choice's picture that turns over into the blank once revealed. */
    Q_PROPERTY(quorla::PictureCell answerPicture READ answerPicture NOTIFY changed)
    Q_PROPERTY(bool hasAnswerPicture READ hasAnswerPicture NOTIFY changed)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
    Q_PROPERTY(bool greyScale READ greyScale NOTIFY changed)
    Q_PROPERTY(bool photos READ photos NOTIFY changed)

public:
    explicit ItemViewModel(QObject* parent = nullptr);
    /** A model over a pack of its own, for tests and tools; it follows no application state. */
    ItemViewModel(std::shared_ptr<const ContentPack> pack, PictureStyle style, QObject* parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    [[nodiscard]] const QString& itemId() const { return m_itemId; }
    void setItemId(const QString& id);
    [[nodiscard]] const QString& chosen() const { return m_chosen; }
    void setChosen(const QString& chosen);
    [[nodiscard]] bool reveal() const { return m_reveal; }
    void setReveal(bool reveal);
    [[nodiscard]] double availableWidth() const { return m_width; }
    void setAvailableWidth(double width);
    [[nodiscard]] double availableHeight() const { return m_height; }
    void setAvailableHeight(double height);
    [[nodiscard]] double fixedHeight() const { return m_fixedHeight; }
    void setFixedHeight(double height);
    [[nodiscard]] double cardChrome() const { return m_cardChrome; }
    void setCardChrome(double height);
    [[nodiscard]] bool wide() const { return m_wide; }
    void setWide(bool wide);
    [[nodiscard]] QColor primary() const { return m_primary; }
    void setPrimary(const QColor& colour);

    [[nodiscard]] bool valid() const { return m_item != nullptr; }
    [[nodiscard]] QString stemText() const;
    [[nodiscard]] QString answer() const { return m_item ? m_item->answer : QString(); }
    [[nodiscard]] QString speakableStem() const;
    [[nodiscard]] bool listenButtonShown() const;
    [[nodiscard]] bool listenOnly() const;
    [[nodiscard]] bool bigQuestion() const;
    [[nodiscard]] double scale() const;
    [[nodiscard]] QString stemType() const { return m_parts.type; }
    [[nodiscard]] QVariantList stemCells() const;
    [[nodiscard]] PictureCell answerPicture() const;
    [[nodiscard]] bool hasAnswerPicture() const;
    [[nodiscard]] QVariantList choices() const;
    [[nodiscard]] bool greyScale() const { return m_style == PictureStyle::testDay; }
    [[nodiscard]] bool photos() const;

    /** Reads the question once per item, after its first frame, when the household allows it. */
    Q_INVOKABLE void autoSayOnce();
    /** Writes the log line of a picture that could not be shown. */
    static void pictureFailed(const QString& where, const QUrl& source);

Q_SIGNALS:
    void changed();

private:
    void follow(AppState* state);
    void refresh();
    [[nodiscard]] PictureCell cellFor(const std::optional<QString>& path, double scale) const;
    [[nodiscard]] bool isListening() const;
    /** The tallest choice picture at scale 1; 0 for text choices. */
    [[nodiscard]] double choiceHeight() const;
    /** How many rows the picture cards wrap into across the view at this scale (1 for text cards). */
    [[nodiscard]] int choiceRows(double scale) const;

    QPointer<AppState> m_state;
    std::shared_ptr<const ContentPack> m_pack;
    PictureStyle m_style = PictureStyle::drawings;
    const Item* m_item = nullptr;
    StemParts m_parts;
    QString m_itemId;
    QString m_chosen;
    bool m_reveal = false;
    double m_width = 0;
    double m_height = 0;
    double m_fixedHeight = 0;
    double m_cardChrome = 0;
    bool m_wide = false;
    QColor m_primary = QColor(0x2E, 0x7D, 0x4F);
    bool m_said = false;
};

/** What the question view's pictures report back: the log line of a picture that fails. */
class PackPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void failed(const QString& where, const QUrl& source)
    {
        ItemViewModel::pictureFailed(where, source);
    }
};

/** The bookmark's action: saves or unsaves a question of the current child. */
class SavedQuestions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Starts saving or unsaving and gives the snack-bar text for it. */
    Q_INVOKABLE static QString toggle(const QString& itemId);
    /** The snack-bar text after pressing the bookmark of a question that was or was not saved. */
    [[nodiscard]] static QString messageFor(bool wasSaved);
};

} // namespace quorla
