// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_state.h"

#include "fresh_questions.h"

#include "json_read.h"
#include "platform/preferences.h"
#include "play/item_view.h"
#include "shared_task.h"
#include "streak.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>

namespace quorla {

namespace {

// Holds the household's state in memory and keeps it in step with the store, the pack library and
// the voice engines. loadHousehold fills the settings and the children; choose then swaps in one
// child's answers, saved ids and pack, from which statistics, mistakes and practice tests are
// computed on demand. Setters change a member and start a detached save of the whole settings
// document, so the members have to be loaded before the first save. Long work runs as coroutines,
// and record and freshJoined look again at the current child or pack after waiting, since either
// may have changed.
const QString localIsoFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

/** A boolean setting: absent gives the default, any other type is a damaged document. */
bool boolSetting(const Json& settings, std::string_view key, bool fallback)
{
    const Json* value = json::member(settings, key);
    if (!value)
        return fallback;
    // Nothing is converted: a stored 1 or the text "true" fails is_boolean and ends the load with
    // the exception.
    if (!value->is_boolean())
        throw JsonTypeError("The setting \"" + std::string(key) + "\" must be true or false, not "
                            + json::describe(*value));
    return value->get<bool>();
}

/** A setting stored by member name: absent or unknown names give none; other types are damage. */
std::optional<QString> nameSetting(const Json& settings, std::string_view key)
{
    const Json* value = json::member(settings, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw JsonTypeError("The setting \"" + std::string(key) + "\" must be a text, not "
                            + json::describe(*value));
    return json::toQString(*value);
}

/** Local date-times are read leniently: anything that is not one is simply not set. */
std::optional<QDateTime> dateSetting(const Json& settings, std::string_view key)
{
    const Json* value = json::member(settings, key);
    if (!value || !value->is_string())
        return std::nullopt;
    // settingsDocument writes dates without an offset, and Qt reads such a text as local time, so
    // a stored date comes back as the same local time with its milliseconds.
    QDateTime parsed = QDateTime::fromString(json::toQString(*value), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

// Gives a member's text whatever its type: a string as it stands, anything else as its JSON text,
// so the number 1830 becomes "1830". An invalid QVariant means the member is absent. loadHousehold
// leaves it to parseReminder to judge the result.
QVariant settingText(const Json& settings, std::string_view key)
{
    const Json* value = json::member(settings, key);
    if (!value)
        return {};
    if (value->is_string())
        return json::toQString(*value);
    return QString::fromStdString(value->dump());
}

// Turns a name into the enumerator with the same index, so the array has to follow the order of
// the enum: "dark" stands at index 2 and gives Appearance::dark. The match is case-sensitive, and
// the caller's value_or supplies the default when there is none.
template <typename E, std::size_t N>
std::optional<E> byName(const std::array<QString, N>& names, const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == *name)
            return E(i);
    }
    return std::nullopt;
}

// These texts are stored in the settings, so changing one makes earlier choices unknown and they
// fall back to the system appearance. An enumerator without an entry makes at() throw in
// appearanceName.
const std::array<QString, 3> appearanceNames{QStringLiteral("system"), QStringLiteral("light"),
                                             QStringLiteral("dark")};
const std::array<QString, 4> paletteNames{QStringLiteral("forest"), QStringLiteral("sunrise"),
                                          QStringLiteral("ocean"), QStringLiteral("berry")};

// Owns nothing. The pointer turns null by itself when the AppState is destroyed, so AppScope::of
// ends the program instead of handing out a dangling reference.
QPointer<AppState> scopeInstance;

} // namespace

void startDetached(QCoro::Task<> task)
{
    // The shared task keeps itself alive until the work has ended; nobody reads its outcome.
    SharedTask<void>::start(std::move(task));
}

// Missing reminders become a NoReminders and missing updates an AppUpdates around a NoUpdater, so
// those two members are never null afterwards. A null library is accepted here and leaves m_fresh
// empty as well. The clock, the voice factory and the connection check start with defaults that
// the setters in the header can replace.
AppState::AppState(std::unique_ptr<PackLibrary> library, std::unique_ptr<LocalStore> store,
                   std::unique_ptr<Reminders> reminders, std::unique_ptr<AppUpdates> updates,
                   PlatformServices services, QObject* parent)
    : QObject(parent)
    , m_library(std::move(library))
    , m_store(std::move(store))
    , m_reminders(reminders ? std::move(reminders) : std::make_unique<NoReminders>())
    , m_updates(updates ? std::move(updates) : std::make_unique<AppUpdates>(std::make_unique<NoUpdater>()))
    , m_services(std::move(services))
    , m_now([] { return QDateTime::currentDateTime(); })
    , m_silent(std::make_unique<SilentReadAloud>())
{
    SpeechSynthesizer* speech = m_services.speech;
    m_deviceVoiceFactory = [speech](QString language, double rate) {
        return std::make_unique<DeviceReadAloud>(speech, std::move(language), rate);
    };
    m_onWifiOrCable = [this] { return onWifiOrCable(); };
    if (m_library) {
        m_library->setMayUpdate([this](PackInfo info) { return mayUpdate(std::move(info)); });
        connect(m_library.get(), &PackLibrary::changed, this, &AppState::packsChanged);
        // m_fresh is declared after m_library and is therefore destroyed before it, while the
        // library it was given still exists.
        m_fresh = std::make_unique<FreshQuestions>(*m_library);
        connect(m_fresh.get(), &FreshQuestions::joined, this,
                [this](const FreshBatchId& id) { startDetached(freshJoined(id.slug)); });
    }
    connect(m_updates.get(), &AppUpdates::changed, this, &AppState::changed);
}

AppState::~AppState()
{
    // The hook captures this and leads to members that are destroyed before m_library, which is
    // declared first and so goes last. It is taken out here, while the object is still whole.
    if (m_library)
        m_library->setMayUpdate({});
}

QString AppState::appearanceName(Appearance appearance)
{
    return appearanceNames.at(std::size_t(appearance));
}

QString AppState::paletteName(Palette palette)
{
    return paletteNames.at(std::size_t(palette));
}

// Member names and types have to match what loadHousehold reads. Optional values that are not set
// are left out rather than written as null, and loadHousehold reads their absence back as none.
Json AppState::settingsDocument() const
{
    Json settings = Json::object();
    settings["readAloud"] = m_readAloudOn;
    settings["autoPlay"] = m_autoPlayOn;
    settings["rate"] = m_rate;
    settings["pictures"] = std::string(enumName(m_pictures));
    settings["introSeen"] = m_introSeen;
    settings["appearance"] = appearanceName(m_appearance).toStdString();
    settings["palette"] = paletteName(m_palette).toStdString();
    if (m_firstOpened)
        settings["firstOpened"] = m_firstOpened->toLocalTime().toString(localIsoFormat).toStdString();
    settings["rateAsks"] = m_rateAsks;
    if (m_rateAskedAt)
        settings["rateAskedAt"] = m_rateAskedAt->toLocalTime().toString(localIsoFormat).toStdString();
    settings["rateNever"] = m_rateNever;
    if (m_reminder)
        settings["reminder"] = formatReminder(*m_reminder).toStdString();
    settings["updateOnMobile"] = m_updateOnMobile;
    return settings;
}

void AppState::saveSettings()
{
    // The document is built at the call, so it holds the values of this moment. Callers go on
    // without waiting and hear nothing of a failed write.
    startDetached(m_store->saveSettings(settingsDocument()));
}

const QString AppState::diskFullNotice = QStringLiteral(
    "Some answers couldn't be saved: there's no space left on this computer's disk. Quorla keeps them "
    "and saves them as soon as there's room, so please make some room before closing Quorla.");

std::optional<QString> AppState::takeDiskFullNotice()
{
    // The notice comes out at most once in the life of this object: m_toldOfFullDisk is set below
    // and not cleared again, even if a later answer finds the disk full.
    if (!m_heldForRoom || m_toldOfFullDisk)
        return std::nullopt;
    m_toldOfFullDisk = true;
    return diskFullNotice;
}

QString AppState::keptSafeCopyNote() const
{
    const std::optional<QString>& kept = m_store->keptSafeCopy();
    if (!kept)
        return {};
    return QStringLiteral("Part of an older safe copy of your household could not be read. Everything "
                          "that could be read was restored, and the old copy is kept as %1.")
        .arg(QDir::toNativeSeparators(*kept));
}

// Reads the settings, then the children, and lets go of a chosen child the store no longer lists.
// It also runs on a state already in use: saveChild, deleteChild, deleteAll and importProgress
// call it to pick up what they changed in the store. A setting of a damaged type throws before the
// children are read.
QCoro::Task<> AppState::loadHousehold()
{
    const Json settings = co_await m_store->settings();
    m_readAloudOn = boolSetting(settings, "readAloud", true);
    m_autoPlayOn = boolSetting(settings, "autoPlay", true);
    const auto pictures = nameSetting(settings, "pictures");
    const auto style = pictures ? enumFromName<PictureStyle>(*pictures) : std::nullopt;
    if (style) {
        m_pictures = *style;
    } else {
        // Households from before the picture styles only had a black-and-white switch.
        const Json* old = json::member(settings, "blackAndWhite");
        // An unknown style name lands here too, not just a missing one. Only a stored true gives
        // testDay; false, no value or a value of another type gives drawings.
        m_pictures = old && old->is_boolean() && old->get<bool>() ? PictureStyle::testDay
                                                                  : PictureStyle::drawings;
    }
    m_introSeen = boolSetting(settings, "introSeen", false);
    m_appearance = byName<Appearance>(appearanceNames, nameSetting(settings, "appearance"))
                       .value_or(Appearance::system);
    m_palette = byName<Palette>(paletteNames, nameSetting(settings, "palette")).value_or(Palette::forest);
    m_firstOpened = dateSetting(settings, "firstOpened");
    m_rateAsks = json::clampedInt(json::integerOr(settings, "rateAsks", 0));
    m_rateAskedAt = dateSetting(settings, "rateAskedAt");
    m_rateNever = boolSetting(settings, "rateNever", false);
    m_reminder = parseReminder(settingText(settings, "reminder"));
    m_updateOnMobile = boolSetting(settings, "updateOnMobile", false);

    if (const Json* rate = json::member(settings, "rate")) {
        if (!rate->is_number())
            throw JsonTypeError(std::string("The setting \"rate\" must be a number, not ")
                                + json::describe(*rate));
        const double stored = rate->get<double>();
        // setVoice builds new engines, so it runs only when the stored rate differs from the one
        // in use. Without a stored rate the current one stays, which is 0.45 in a new object.
        if (stored != m_rate) {
            m_rate = stored;
            setVoice();
        }
    }
    // Reached on the first start and also when the stored date could not be read. The moment is
    // saved at once because shouldAskForRating counts its three days from it across restarts.
    if (!m_firstOpened) {
        m_firstOpened = now();
        saveSettings();
    }
    m_children = co_await m_store->children();
    // m_child is a copy of a profile. A child who is still listed keeps that copy here; saveChild
    // and importProgress call choose afterwards to put the newer profile in its place.
    if (m_child) {
        const QString id = m_child->id;
        const bool known = std::any_of(m_children.cbegin(), m_children.cend(),
                                       [&id](const ChildProfile& c) { return c.id == id; });
        if (!known)
            co_await choose(std::nullopt);
    }
    notify();
}

// The profile is set first because currentSlug reads the test and grade from it. The change signal
// comes once, after answers, saved ids, pack and voice have followed. Choosing none clears both
// lists and, as there is no slug then, the pack.
QCoro::Task<> AppState::choose(std::optional<ChildProfile> child)
{
    m_child = child;
    if (child) {
        m_attempts = co_await m_store->attempts(child->id);
        m_savedIds = co_await m_store->saved(child->id);
    } else {
        m_attempts.clear();
        m_savedIds.clear();
    }
    // Stays null when there is no slug, the pack is not installed or it cannot be read. The child
    // is then current without a pack, and packsChanged calls choose again once the library has it.
    std::shared_ptr<const ContentPack> pack;
    const std::optional<QString> slug = currentSlug();
    if (slug && m_library->has(*slug)) {
        try {
            pack = co_await m_library->load(*slug);
        } catch (const PackReadError& error) {
            // The library has set a damaged installed pack aside; the home screen then offers
            // the download as for a missing pack.
            qWarning().noquote() << "Pack not loaded:" << error.what();
        }
    }
    const std::optional<QString> oldSlug = m_pack ? std::optional<QString>(m_pack->slug()) : std::nullopt;
    const std::optional<QString> newSlug = pack ? std::optional<QString>(pack->slug()) : std::nullopt;
    m_pack = pack;
    // Comes after m_pack is set, because setVoice takes the locale and the clips from it. Two
    // children on the same pack give equal slugs, so switching between them keeps the engine.
    if (oldSlug != newSlug)
        setVoice();
    // Answers brought from another computer may name fresh questions this one has not made yet.
    if (m_pack && m_fresh)
        m_fresh->makeMissing(*m_pack, m_attempts);
    notify();
}

void AppState::wantFreshQuestions(const QString& section)
{
    if (m_pack && m_fresh)
        m_fresh->makeNext(*m_pack, section);
}

// Loads the current pack again after a batch has joined it. A batch for another pack needs nothing
// here, since choose loads that pack when its turn comes. If the load fails, the pack in use
// stays.
QCoro::Task<> AppState::freshJoined(QString slug)
{
    if (!m_pack || m_pack->slug() != slug)
        co_return;
    std::shared_ptr<const ContentPack> pack;
    try {
        pack = co_await m_library->load(slug);
    } catch (const std::exception& error) {
        qWarning().noquote() << "Pack not loaded:" << error.what();
        co_return;
    }
    // The child may have moved to another pack while it loaded.
    if (m_pack && m_pack->slug() == slug) {
        m_pack = pack;
        notify();
    }
}

// Builds an engine on demand, in US English at the current rate, so that voice and canSay have one
// before a pack has been chosen. An engine that already exists is left alone.
void AppState::makeDefaultVoice()
{
    if (!m_voice)
        m_voice = m_deviceVoiceFactory(QStringLiteral("en-US"), m_rate);
}

void AppState::retire(std::unique_ptr<ReadAloud> engine)
{
    if (!engine)
        return;
    // A say may still be running inside the old engine; it ends with the stop, then the engine goes.
    ReadAloud* old = engine.release();
    // The engine is passed as a parameter because parameters are kept in the coroutine frame; a
    // capture would live in the temporary lambda, which is gone after this statement. Exceptions
    // from stop are swallowed so that deleteLater is reached either way.
    startDetached([](ReadAloud* voice) -> QCoro::Task<> {
        try {
            co_await voice->stop();
        } catch (...) {
        }
        voice->deleteLater();
    }(old));
}

// Replaces the engine with one for the pack's locale and m_rate, so callers set both before they
// call. The former engine goes to retire, which stops its speech and deletes it later.
void AppState::setVoice()
{
    makeDefaultVoice();
    retire(std::move(m_voice));
    const QString language = m_pack ? m_pack->locale() : QStringLiteral("en-US");
    std::unique_ptr<DeviceReadAloud> device = m_deviceVoiceFactory(language, m_rate);
    if (m_pack && !m_pack->clips().isEmpty()) {
        auto clips = std::make_unique<ClipReadAloud>(m_pack, device.get(), m_rate,
                                                     m_services.makeAudioPlayer);
        // The clip engine was given a plain pointer, so the device voice becomes its QObject child
        // and is deleted with it. The unique_ptr lets go only now, which still frees the device
        // voice if building the clip engine throws.
        device.release()->setParent(clips.get());
        m_voice = std::move(clips);
    } else {
        m_voice = std::move(device);
    }
}

// The pointer is borrowed: the next setVoice retires the engine behind it, so ask again after a
// change instead of keeping it. While reading aloud is off, m_voice stays in place and is handed
// out again once it is switched on.
ReadAloud* AppState::voice()
{
    if (!m_readAloudOn)
        return m_silent.get();
    makeDefaultVoice();
    return m_voice.get();
}

void AppState::stopVoice()
{
    // Goes to m_voice directly, not through voice(): setReadAloudOn has already cleared
    // m_readAloudOn, so voice() would give the silent engine and the real one would go on talking.
    if (m_voice)
        startDetached(m_voice->stop());
}

// Only a clip engine can refuse a text; a plain device voice is taken to manage whatever it is
// given. The answer is about the real engine even while reading aloud is off.
bool AppState::canSay(const QString& text)
{
    makeDefaultVoice();
    if (auto* clips = qobject_cast<ClipReadAloud*>(m_voice.get()))
        return clips->canSay(text);
    return true;
}

// The text is taken by value because the coroutine may still be using it after the caller's own
// string has gone.
QCoro::Task<> AppState::autoSay(QString text)
{
    if (m_readAloudOn && m_autoPlayOn && canSay(text))
        co_await voice()->say(text);
}

void AppState::prepareToSay(const QString& text)
{
    if (m_readAloudOn && m_autoPlayOn && !text.isEmpty() && canSay(text))
        voice()->prepare(text);
}

// Follows the child's profile, not the loaded pack, so it has a value even when the pack is not
// installed. A test and grade that slugFor rejects give none, just as having no child does.
std::optional<QString> AppState::currentSlug() const
{
    if (!m_child)
        return std::nullopt;
    try {
        return PackLibrary::slugFor(m_child->test, m_child->grade);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

int AppState::roundLength() const
{
    return m_child ? roundLengthFor(m_child->grade) : 10;
}

int AppState::roundLengthFor(const QString& grade)
{
    if (grade == QLatin1String("K"))
        return 6;
    if (grade == QLatin1String("1") || grade == QLatin1String("2"))
        return 8;
    return 10;
}

int AppState::answeredToday() const
{
    return countToday(m_attempts, now());
}

int AppState::streak() const
{
    return practiceStreak(m_attempts, now());
}

QList<std::pair<QString, SectionStats>> AppState::currentStats() const
{
    QList<Attempt> inPack;
    if (m_pack) {
        // A child who changed test or grade has answers from several packs, and only those for the
        // current one count here. answeredToday and streak take them all.
        for (const Attempt& attempt : m_attempts) {
            if (attempt.pack == m_pack->slug())
                inPack.append(attempt);
        }
    }
    return SectionStats::of(inPack);
}

QSet<QString> AppState::answeredIds() const
{
    QSet<QString> ids;
    if (!m_pack)
        return ids;
    for (const Attempt& attempt : m_attempts) {
        if (attempt.pack == m_pack->slug())
            ids.insert(attempt.itemId);
    }
    return ids;
}

QList<Item> AppState::savedItems() const
{
    QList<Item> items;
    if (!m_pack)
        return items;
    // The saved ids belong to the child, not to a pack, so ids the loaded pack does not know are
    // passed over and the rest keep the order in which they were saved.
    for (const QString& id : m_savedIds) {
        if (const Item* item = m_pack->item(id))
            items.append(*item);
    }
    return items;
}

QList<Item> AppState::mistakes() const
{
    QList<Item> items;
    if (!m_pack)
        return items;
    // Maps a question to its place in latest, which keeps one attempt for each question. If q1 is
    // wrong at 9:00 and right at 9:05, the 9:05 attempt takes the place of the first and q1 is no
    // mistake; a wrong answer at 9:10 brings it back.
    QHash<QString, qsizetype> latestIndex;
    QList<Attempt> latest;
    for (const Attempt& attempt : m_attempts) {
        if (attempt.pack != m_pack->slug())
            continue;
        const auto it = latestIndex.constFind(attempt.itemId);
        if (it == latestIndex.constEnd()) {
            latestIndex.insert(attempt.itemId, latest.size());
            // Compares times because the list need not be in time order. With equal times the
            // attempt further on in the list wins.
            latest.append(attempt);
        } else if (attempt.answeredAt >= latest.at(*it).answeredAt) {
            latest[*it] = attempt;
        }
    }
    QList<Attempt> wrong;
    for (const Attempt& attempt : latest) {
        if (!attempt.correct)
            wrong.append(attempt);
    }
    std::stable_sort(wrong.begin(), wrong.end(),
                     [](const Attempt& a, const Attempt& b) { return a.answeredAt > b.answeredAt; });
    for (const Attempt& attempt : wrong) {
        if (const Item* item = m_pack->item(attempt.itemId))
            items.append(*item);
    }
    return items;
}

QList<TestKind> AppState::testKinds() const
{
    QList<TestKind> kinds{TestKind::mini};
    if (!m_pack)
        return kinds;
    for (TestKind kind : {TestKind::verbal, TestKind::quantitative, TestKind::nonverbal}) {
        const std::optional<QString> wanted = battery(kind);
        const auto& sections = m_pack->sections();
        if (std::any_of(sections.cbegin(), sections.cend(),
                        [&wanted](const PackSection& s) { return wanted && s.battery == *wanted; }))
            kinds.append(kind);
    }
    // A pack without sections is left with the mini test alone, which is offered even when no pack
    // is loaded.
    if (!m_pack->sections().isEmpty())
        kinds.append(TestKind::full);
    return kinds;
}

QList<TestPart> AppState::buildTest(TestKind kind, std::optional<quint32> seed) const
{
    if (!m_pack)
        return {};
    TestChoice choice;
    choice.kind = kind;
    choice.perSection = perSection(kind);
    choice.answered = answeredIds();
    // The lambda shares ownership of the pack, so its check does not depend on m_pack staying the
    // same. For the other picture styles photoMissing is left unset.
    if (m_pictures == PictureStyle::realistic)
        choice.photoMissing = [pack = m_pack](const Item& item) { return !photoReady(*pack, item); };
    // One unseeded generator per test.
    std::mt19937 random(seed ? *seed : QRandomGenerator::global()->generate());
    return buildTestParts(*m_pack, choice, random);
}

int AppState::testQuestionCount(TestKind kind) const
{
    // The qualified name reaches the free function; the plain name would find this member instead.
    return m_pack ? quorla::testQuestionCount(*m_pack, kind, perSection(kind)) : 0;
}

// buildTest and testQuestionCount both take their number from here, so change it here and not in
// one of them. Without a pack the reader's numbers apply: 3 for the mini test and 8 for the
// others.
int AppState::perSection(TestKind kind) const
{
    const bool reader = !m_pack || m_pack->reader();
    if (kind == TestKind::mini)
        return reader ? 3 : 2;
    return reader ? 8 : 6;
}

QCoro::Task<> AppState::record(QString chosen, bool correct, QString itemId, QString section,
                               std::chrono::microseconds elapsed)
{
    if (!m_child || !m_pack)
        co_return;
    // Child and pack are copied before the wait below, so the answer is stored for the child who
    // gave it even if another is chosen meanwhile.
    Attempt attempt;
    attempt.id = newId();
    attempt.childId = m_child->id;
    attempt.pack = m_pack->slug();
    attempt.itemId = itemId;
    attempt.section = section;
    attempt.chosen = chosen;
    attempt.correct = correct;
    // Part milliseconds are cut off, not rounded: 1,999 microseconds become 1 ms.
    attempt.ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    attempt.answeredAt = now().toUTC();
    // A full disk keeps the answer in memory until there is room: it counts as given, and only the
    // grown-ups hear of the disk, in their own area.
    bool held = false;
    try {
        co_await m_store->addAttempt(attempt);
    } catch (const DiskFullError&) {
        held = true;
    }
    // The mark is only ever added to, so an answer that is stored well does not wipe out an
    // earlier one that found no room.
    m_heldForRoom = m_heldForRoom || held;
    // Another child may have been chosen while the answer was being stored.
    if (m_child && m_child->id == attempt.childId)
        m_attempts.append(std::move(attempt));
    notify();
}

QCoro::Task<> AppState::saveTestResult(TestResult result)
{
    bool held = false;
    try {
        co_await m_store->addTestResult(std::move(result));
    } catch (const DiskFullError&) {
        held = true;
    }
    m_heldForRoom = m_heldForRoom || held;
    notify();
}

QCoro::Task<> AppState::toggleSaved(QString itemId)
{
    if (!m_child)
        co_return;
    QStringList ids = m_savedIds;
    if (ids.contains(itemId))
        ids.removeAll(itemId);
    else
        ids.append(itemId);
    // The list changes before the write, so isSaved gives the new answer while the store is still
    // working; the signal follows the write. The child's id is copied for the same wait.
    m_savedIds = ids;
    const QString childId = m_child->id;
    co_await m_store->setSaved(childId, ids);
    notify();
}

QCoro::Task<> AppState::saveChild(ChildProfile profile)
{
    co_await m_store->saveChild(profile);
    try {
        const QString slug = PackLibrary::slugFor(profile.test, profile.grade);
        // The download is not waited for, so the profile is saved without delay. When the pack
        // arrives, packsChanged loads it for a current child who has none.
        if (m_library->canDownload(slug))
            startDetached(m_library->download(slug));
    } catch (const std::invalid_argument&) {
        // A profile for a test this build has no packs for simply has no download.
    }
    co_await loadHousehold();
    // loadHousehold renews the list of children but not m_child, so the edited profile is chosen
    // again. A new grade thereby brings its own pack and voice.
    if (m_child && m_child->id == profile.id)
        co_await choose(profile);
}

QCoro::Task<> AppState::deleteChild(QString childId)
{
    co_await m_store->deleteChild(childId);
    if (m_child && m_child->id == childId)
        co_await choose(std::nullopt);
    co_await loadHousehold();
}

QCoro::Task<> AppState::deleteAll()
{
    co_await m_store->deleteAll();
    co_await choose(std::nullopt);
    co_await loadHousehold();
}

QCoro::Task<ImportResult> AppState::importProgress(QString text, std::function<void(double)> progress)
{
    const ImportResult result = co_await importHousehold(*m_store, std::move(text), std::move(progress));
    co_await loadHousehold();
    // The current profile is exchanged for the stored one with the same id, as the import may have
    // changed it. choose runs even if the profile is the same, because the answers and saved ids
    // have to be read again.
    if (m_child) {
        std::optional<ChildProfile> again = m_child;
        for (const ChildProfile& profile : m_children) {
            if (profile.id == m_child->id)
                again = profile;
        }
        co_await choose(again);
    }
    co_return result;
}

QCoro::Task<QString> AppState::exportProgress()
{
    const QString text = co_await exportHousehold(*m_store, now());
    co_return text;
}

// The scheduler is asked first. If it declines, the member and the stored settings keep the former
// reminder and no change is signalled.
QCoro::Task<bool> AppState::setReminder(std::optional<ReminderTime> time)
{
    if (!time) {
        co_await m_reminders->cancel();
    } else {
        const bool scheduled = co_await m_reminders->schedule(*time);
        if (!scheduled)
            co_return false;
    }
    m_reminder = time;
    saveSettings();
    notify();
    co_return true;
}

void AppState::setReadAloudOn(bool on)
{
    m_readAloudOn = on;
    if (!on)
        stopVoice();
    saveSettings();
    notify();
}

void AppState::setAutoPlayOn(bool on)
{
    m_autoPlayOn = on;
    if (!on)
        stopVoice();
    saveSettings();
    notify();
}

void AppState::setRate(double rate)
{
    m_rate = rate;
    // Needs the new m_rate, which is passed to the engines as they are built. Speech still running
    // at the old rate is stopped.
    setVoice();
    saveSettings();
    notify();
}

void AppState::setPictures(PictureStyle style)
{
    m_pictures = style;
    saveSettings();
    notify();
}

void AppState::setAppearance(Appearance appearance)
{
    m_appearance = appearance;
    saveSettings();
    notify();
}

void AppState::setPalette(Palette palette)
{
    m_palette = palette;
    saveSettings();
    notify();
}

void AppState::setUpdateOnMobile(bool on)
{
    m_updateOnMobile = on;
    saveSettings();
    // Updates that mayUpdate held back may now go ahead, so the library is refreshed at once. The
    // flag mayUpdate reads has to be set before this.
    if (on)
        startDetached(m_library->refresh());
    notify();
}

void AppState::markIntroSeen()
{
    m_introSeen = true;
    saveSettings();
    notify();
}

void AppState::ratingAsked(bool never)
{
    m_rateAsks += 1;
    m_rateAskedAt = now();
    // Once true this stays true, so a later call with false cannot undo a refusal.
    m_rateNever = m_rateNever || never;
    saveSettings();
}

// Days are spans of 86,400,000 ms, not calendar days: a household first opened on Monday at 10:00
// is ready on Thursday at 10:00 if the current child has at least 30 answers. After a question the
// next one waits 30 days, and after the third there are no more.
bool AppState::shouldAskForRating() const
{
    constexpr qint64 day = 86'400'000;
    const QDateTime current = now();
    if (m_rateNever || m_rateAsks >= 3 || !m_firstOpened)
        return false;
    if (m_firstOpened->msecsTo(current) < 3 * day)
        return false;
    if (m_attempts.size() < 30)
        return false;
    return !m_rateAskedAt || m_rateAskedAt->msecsTo(current) >= 30 * day;
}

void AppState::packsChanged()
{
    const std::optional<QString> slug = currentSlug();
    // A child without a pack gets it through choose, which signals the change itself, hence the
    // return. Once a pack is loaded this branch is skipped, so later library changes do not reload
    // the child's data.
    if (m_child && !m_pack && slug && m_library->has(*slug)) {
        startDetached(choose(m_child));
        return;
    }
    notify();
}

QCoro::Task<bool> AppState::mayUpdate(PackInfo info)
{
    // The limit itself counts as large: 4,999,999 bytes pass at once, while 5,000,000 go on to the
    // connection check. The check is run only when its answer matters.
    if (info.bytes < largePackBytes || m_updateOnMobile)
        co_return true;
    const bool fixedLine = co_await m_onWifiOrCable();
    co_return fixedLine;
}

QCoro::Task<bool> AppState::onWifiOrCable()
{
    if (!m_services.connectivity)
        co_return true;
    try {
        const QList<ConnectionType> types = co_await m_services.connectivity->connections();
        if (types.contains(ConnectionType::wifi) || types.contains(ConnectionType::ethernet))
            co_return true;
        // Without Wi-Fi or cable only a mobile connection gives no. An empty list or just other
        // types give yes, as does a check that throws.
        co_return !types.contains(ConnectionType::mobile);
    } catch (...) {
    }
    co_return true;
}

AppState* AppScope::create(QQmlEngine*, QJSEngine*)
{
    AppState* state = &of();
    // QML would otherwise take ownership of the singleton returned here and could delete a state
    // that belongs to the C++ side.
    QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    return state;
}

void AppScope::setInstance(AppState* state)
{
    scopeInstance = state;
}

AppState& AppScope::of()
{
    // The assertion is left out of release builds, so the qFatal below is what ends the program
    // there before a null pointer is followed.
    Q_ASSERT_X(scopeInstance, "AppScope::of", "no application state yet");
    if (!scopeInstance)
        qFatal("The application state was asked for before start-up built it");
    return *scopeInstance;
}

} // namespace quorla
