// Random sequences on the real window, one seed a row: clicks on every button, single ticks
// and bursts of ticks of the enabled timers, real event processing, and clicks and ticks
// handled inside the staged reveals' pauses so that resets, starts, panel switches and other
// scenes' whole reveals run at step boundaries. After every click, every tick and at every
// pause the scenes' rules must hold (SceneRules.h); a sequence also has to have reached the
// nesting it is there for, or it has tested little.
#include "FormFixture.h"
#include "SequenceDriver.h"

#include <QStringList>
#include <QTest>

#include <vector>

class TestRandomSequences : public QObject {
    Q_OBJECT
private slots:
    void rulesHoldThroughout_data();
    void rulesHoldThroughout();
};

void TestRandomSequences::rulesHoldThroughout_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    // The fixed seeds run everywhere. VEDARIS_SEQUENCE_SEEDS=first-last (and optionally
    // VEDARIS_SEQUENCE_ACTIONS) runs other ones instead, for a longer search by hand.
    std::vector<quint32> seeds{1, 2, 3, 5, 8, 13, 21, 34};
    int actions = 3000;
    const QStringList range = qEnvironmentVariable("VEDARIS_SEQUENCE_SEEDS").split(QLatin1Char('-'));
    if (range.size() == 2) {
        seeds.clear();
        for (quint32 seed = range[0].toUInt(); seed <= range[1].toUInt(); ++seed)
            seeds.push_back(seed);
    }
    if (qEnvironmentVariableIntValue("VEDARIS_SEQUENCE_ACTIONS") > 0)
        actions = qEnvironmentVariableIntValue("VEDARIS_SEQUENCE_ACTIONS");
    for (quint32 seed : seeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << actions;
}

void TestRandomSequences::rulesHoldThroughout()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);

    SequenceDriver driver(seed);
    const QString broken = driver.run(actions);
    if (!broken.isEmpty())
        qWarning().noquote() << driver.failureReport();
    QVERIFY2(broken.isEmpty(), qPrintable(broken));

    const SequenceStats& s = driver.stats();
    qInfo("%d actions; reveals %d/%d/%d, %d nested (%d in their own scene's), deepest %d; "
          "resets in their own reveal %d, restarts %d; %d ticks not delivered; "
          "%d bird and %d car crossings; %d closes",
          s.actions, s.reveals[0], s.reveals[1], s.reveals[2], s.nestedReveals, s.ownSceneNested,
          s.deepestNesting, s.resetsInOwnReveal, s.restartsInOwnReveal, s.ticksNotDelivered,
          s.birdCrossings, s.carCrossings, s.closes);

    // What the sequence is there for: every demonstration ran to its reveal, reveals nested
    // as deep as the platform lets them, also inside their own scene's, and scenes were reset
    // and started again inside their own reveals.
    QCOMPARE(s.actions, actions);
    for (int reveals : s.reveals)
        QVERIFY(reveals > 0);
    QVERIFY(s.nestedReveals > 0);
    QVERIFY(s.ownSceneNested > 0);
    QCOMPARE(s.deepestNesting, SequenceDriver::MaxNesting);
    QVERIFY(s.resetsInOwnReveal > 0);
    QVERIFY(s.restartsInOwnReveal > 0);
}

int main(int argc, char** argv)
{
    Application application(argc, argv);
    TestRandomSequences test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_random_sequences.moc"
