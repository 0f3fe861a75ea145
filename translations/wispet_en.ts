<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Animation</name>
    <message>
        <source>the scale is a whole number from 1 to 8: %1</source>
        <extracomment>ja: 大キサハ 1 カラ 8 マデノ整数: %1</extracomment>
        <translation>the scale is a whole number from 1 to 8: %1</translation>
    </message>
    <message>
        <source>the speed is 1, 2, 4 or 8: %1</source>
        <extracomment>ja: 速サハ 1、2、4 又ハ 8: %1</extracomment>
        <translation>the speed is 1, 2, 4 or 8: %1</translation>
    </message>
    <message>
        <source>%1: no such folder: %2</source>
        <extracomment>ja: %1: 其ノ様ナ フォルダー ハアリマセン: %2</extracomment>
        <translation>%1: no such folder: %2</translation>
    </message>
    <message>
        <source>%1: not a GIF picture: it is left as it is</source>
        <extracomment>ja: %1: GIF 画像デハナイノデ、其ノママニシマス</extracomment>
        <translation>%1: not a GIF picture: it is left as it is</translation>
    </message>
</context>
<context>
    <name>BindingsDialog</name>
    <message>
        <source>%1 is the button of “%2” already: give that one another button first.</source>
        <extracomment>ja: %1 ハ既ニ「%2」ノボタン。先ニ其方ニ別ノボタンヲ。</extracomment>
        <translation>%1 is the button of “%2” already: give that one another button first.</translation>
    </message>
    <message>
        <source>%1 is the key of “%2” already: give that one another key first.</source>
        <extracomment>ja: %1 ハ既ニ「%2」ノキー。先ニ其方ニ別ノキーヲ。</extracomment>
        <translation>%1 is the key of “%2” already: give that one another key first.</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>ja: 操作</extracomment>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>ja: キー</extracomment>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Controller</source>
        <extracomment>ja: ゲームコントローラー</extracomment>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>ja: キー配置:</extracomment>
        <translation>Presets:</translation>
    </message>
    <message>
        <source>Arrows</source>
        <extracomment>ja: 矢印キー</extracomment>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Every key and button is back at its default.</source>
        <extracomment>ja: 全テノキー・ボタンヲ元ニ戻シタ。</extracomment>
        <translation>Every key and button is back at its default.</translation>
    </message>
    <message>
        <source>Enter or A: change · Delete or X: clear · Escape or B: close</source>
        <extracomment>ja: Enter 又ハ A: 替エル・Delete 又ハ X: 消ス・Escape 又ハ B: 閉ジル</extracomment>
        <translation>Enter or A: change · Delete or X: clear · Escape or B: close</translation>
    </message>
    <message>
        <source>Press the new button for “%1”; a key leaves it as it was.</source>
        <extracomment>ja: 「%1」ノ新シイボタンヲ押ス。キーナラ元ノママ。</extracomment>
        <translation>Press the new button for “%1”; a key leaves it as it was.</translation>
    </message>
    <message>
        <source>Press the new key for “%1”; Escape leaves it as it was.</source>
        <extracomment>ja: 「%1」ノ新シイキーヲ押ス。Escape ナラ元ノママ。</extracomment>
        <translation>Press the new key for “%1”; Escape leaves it as it was.</translation>
    </message>
    <message>
        <source>%1 is a key of “%2” already.</source>
        <extracomment>ja: %1 ハ既ニ「%2」ノキー。</extracomment>
        <translation>%1 is a key of “%2” already.</translation>
    </message>
    <message>
        <source>%1 is a button of “%2” already.</source>
        <extracomment>ja: %1 ハ既ニ「%2」ノボタン。</extracomment>
        <translation>%1 is a button of “%2” already.</translation>
    </message>
    <message>
        <source>“%1” needs a key.</source>
        <extracomment>ja: 「%1」ニハキーガ要ル。</extracomment>
        <translation>“%1” needs a key.</translation>
    </message>
    <message>
        <source>“%1” needs a button, for the game to be played by a controller.</source>
        <extracomment>ja: 「%1」ニハボタンガ要ル。コントローラーデモ遊ベル様ニ。</extracomment>
        <translation>“%1” needs a button, for the game to be played by a controller.</translation>
    </message>
    <message>
        <source>That key cannot be kept: choose another.</source>
        <extracomment>ja: 其ノキーハ残セナイ。別ノキーヲ。</extracomment>
        <translation>That key cannot be kept: choose another.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a %2.</source>
        <extracomment>ja: %1: %2。</extracomment>
        <translation>%1, a %2.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <extracomment>ja: キー:</extracomment>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>A game controller:</source>
        <extracomment>ja: ゲームコントローラー:</extracomment>
        <translation>A game controller:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>ja: 此ノ説明ヲ出シテ終ワル。</extracomment>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>ja: 版ヲ出シテ終ワル。</extracomment>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>ja: 余計ナ引数 &apos;%1&apos; ガアリマス。</extracomment>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Play a recording without a window and say whether it reaches its score: exit 0 if so, 1 if not, 2 if it cannot be read.</source>
        <extracomment>ja: 記録ヲ窓ナシデ確カメル。終了状態 0 記録通リ、1 違ウ、2 読メナイ。</extracomment>
        <translation>Play a recording without a window and say whether it reaches its score: exit 0 if so, 1 if not, 2 if it cannot be read.</translation>
    </message>
    <message>
        <source>--export-replay takes N and a FILE.</source>
        <extracomment>ja: --export-replay ニハ N ト FILE ガ要リマス。</extracomment>
        <translation>--export-replay takes N and a FILE.</translation>
    </message>
    <message>
        <source>Start fullscreen.</source>
        <extracomment>ja: 全画面デ始メル。</extracomment>
        <translation>Start fullscreen.</translation>
    </message>
    <message>
        <source>Print the recording as one line of text (wispet:...), to paste where a file cannot go.</source>
        <extracomment>ja: 記録ヲ一行ノ符号 (wispet:…) ニシテ出ス。貼リ付ケテ渡セル。</extracomment>
        <translation>Print the recording as one line of text (wispet:...), to paste where a file cannot go.</translation>
    </message>
    <message>
        <source>Write the game as an animated GIF picture to OUT.gif.</source>
        <extracomment>ja: 記録ヲ動ク GIF 画像ニシテ OUT.gif ニ書キ出ス。</extracomment>
        <translation>Write the game as an animated GIF picture to OUT.gif.</translation>
    </message>
    <message>
        <source>With --export-animation: the picture S times enlarged (1 to 8; 1 unless given).</source>
        <extracomment>ja: GIF ノ大キサ: S 倍 (1 カラ 8、既定 1)。</extracomment>
        <translation>With --export-animation: the picture S times enlarged (1 to 8; 1 unless given).</translation>
    </message>
    <message>
        <source>With --export-animation: X times the game&apos;s pace (1, 2, 4 or 8; 1 unless given).</source>
        <extracomment>ja: GIF ノ速サ: 遊戯ノ X 倍 (1、2、4 又ハ 8、既定 1)。</extracomment>
        <translation>With --export-animation: X times the game&apos;s pace (1, 2, 4 or 8; 1 unless given).</translation>
    </message>
    <message>
        <source>--export-replay and --export-animation go one at a time.</source>
        <extracomment>ja: --export-replay ト --export-animation ハ一ツズツ。</extracomment>
        <translation>--export-replay and --export-animation go one at a time.</translation>
    </message>
    <message>
        <source>--export-animation takes N or a FILE, and OUT.gif.</source>
        <extracomment>ja: --export-animation ニハ N 又ハ FILE ト OUT.gif ガ要リマス。</extracomment>
        <translation>--export-animation takes N or a FILE, and OUT.gif.</translation>
    </message>
    <message>
        <source>--scale and --speed go with --export-animation.</source>
        <extracomment>ja: --scale ト --speed ハ --export-animation ト共ニ。</extracomment>
        <translation>--scale and --speed go with --export-animation.</translation>
    </message>
    <message>
        <source>Watch a recording in the window: N, an entry of the table (1 to 6), last, the last game played, a FILE, or a code (wispet:...). A FILE alone does the same.</source>
        <extracomment>ja: 記録ヲ窓デ観ル: N ハ表ノ順位 (1 カラ 6)、last ハ最後ノ遊戯、又ハ記録ノ FILE、又ハ記録ノ符号 (wispet:…)。FILE 一ツダケデモ同ジ。</extracomment>
        <translation>Watch a recording in the window: N, an entry of the table (1 to 6), last, the last game played, a FILE, or a code (wispet:...). A FILE alone does the same.</translation>
    </message>
    <message>
        <source>Write the recording of entry N, or of the last game, to FILE, to share it.</source>
        <extracomment>ja: N 位ノ、又ハ最後ノ遊戯ノ記録ヲ FILE ニ書キ出ス。</extracomment>
        <translation>Write the recording of entry N, or of the last game, to FILE, to share it.</translation>
    </message>
    <message>
        <source>Print the games kept, the newest first, one a line, separated by tabs: when it ended (UTC), score, seconds, pairs placed, longest chain, largest group, place in the table or -, game or practice, and its file.</source>
        <extracomment>ja: 残シタ遊戯ヲ新シイ順ニ一行ズツ、タブデ区切ッテ出ス: 終ワッタ時 (UTC)、点、秒、置イタ組、最長ノ連鎖、最大ノ塊、表ノ順位又ハ -、game 又ハ practice、ファイル。</extracomment>
        <translation>Print the games kept, the newest first, one a line, separated by tabs: when it ended (UTC), score, seconds, pairs placed, longest chain, largest group, place in the table or -, game or practice, and its file.</translation>
    </message>
    <message>
        <source>Print the figures of the games kept, a name and its value a line, practice left out: games, seconds, best_score, best_chain, mean_last_10, mean_all.</source>
        <extracomment>ja: 残シタ遊戯ノ数字ヲ一行ニ名ト値ズツ出ス (練習ハ除ク): games、seconds、best_score、best_chain、mean_last_10、mean_all。</extracomment>
        <translation>Print the figures of the games kept, a name and its value a line, practice left out: games, seconds, best_score, best_chain, mean_last_10, mean_all.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Enter</source>
        <extracomment>ja: Enter</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>start a game; after a game, show a fresh board</source>
        <extracomment>ja: 遊戯ヲ始メル。遊戯ノ後ハ新シイ盤ヲ出ス</extracomment>
        <translation>start a game; after a game, show a fresh board</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <extracomment>ja: ←, →</extracomment>
        <translation>Left, Right</translation>
    </message>
    <message>
        <source>move the pair one column</source>
        <extracomment>ja: 組ヲ一列動カス</extracomment>
        <translation>move the pair one column</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>ja: ↑</extracomment>
        <translation>Up</translation>
    </message>
    <message>
        <source>turn the pair clockwise</source>
        <extracomment>ja: 組ヲ右ニ回ス</extracomment>
        <translation>turn the pair clockwise</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>ja: ↓</extracomment>
        <translation>Down</translation>
    </message>
    <message>
        <source>drop the pair</source>
        <extracomment>ja: 組ヲ落トス</extracomment>
        <translation>drop the pair</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <extracomment>ja: P, Pause</extracomment>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>pause the game; again to go on</source>
        <extracomment>ja: 一時停止。モウ一度デ再開</extracomment>
        <translation>pause the game; again to go on</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>ja: M</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>sound off; again to turn it on</source>
        <extracomment>ja: 音ヲ消ス。モウ一度デ鳴ラス</extracomment>
        <translation>sound off; again to turn it on</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>ja: Ctrl+N</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game; during a game, asks first</source>
        <extracomment>ja: 新シイ遊戯。遊戯中ハ先ニ尋ネル</extracomment>
        <translation>a new game; during a game, asks first</translation>
    </message>
    <message>
        <source>Ctrl+=, Ctrl++</source>
        <extracomment>ja: Ctrl+=, Ctrl++</extracomment>
        <translation>Ctrl+=, Ctrl++</translation>
    </message>
    <message>
        <source>the window a size larger</source>
        <extracomment>ja: 窓ヲ一回リ大キク</extracomment>
        <translation>the window a size larger</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <extracomment>ja: Ctrl+-</extracomment>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>the window a size smaller</source>
        <extracomment>ja: 窓ヲ一回リ小サク</extracomment>
        <translation>the window a size smaller</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <extracomment>ja: Ctrl+0</extracomment>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>the window at its own size</source>
        <extracomment>ja: 窓ヲ元ノ大キサニ</extracomment>
        <translation>the window at its own size</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>ja: F1</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>these controls and the version</source>
        <extracomment>ja: 遊ビ方ト版ヲ見ル</extracomment>
        <translation>these controls and the version</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <extracomment>ja: Menu, Shift+F10</extracomment>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>the menu; a right click opens it too</source>
        <extracomment>ja: メニュー。右クリックデモ開ク</extracomment>
        <translation>the menu; a right click opens it too</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>ja: Ctrl+Q</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit, as the window&apos;s cross does</source>
        <extracomment>ja: 閉ジル。窓ノ × ト同ジ</extracomment>
        <translation>quit, as the window&apos;s cross does</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>ja: Start</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>as Enter; during a game, pause and go on</source>
        <extracomment>ja: Enter ト同ジ。遊戯中ハ一時停止ト再開</extracomment>
        <translation>as Enter; during a game, pause and go on</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <extracomment>ja: 十字キー, 左スティック</extracomment>
        <translation>D-pad, left stick</translation>
    </message>
    <message>
        <source>move the pair, held to repeat; down drops</source>
        <extracomment>ja: 組ヲ動カス (押シ続ケルト繰リ返ス)。下デ落トス</extracomment>
        <translation>move the pair, held to repeat; down drops</translation>
    </message>
    <message>
        <source>D-pad up, A, B, X, Y</source>
        <extracomment>ja: 十字キー上, A, B, X, Y</extracomment>
        <translation>D-pad up, A, B, X, Y</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>ja: Back</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>the menu: A chooses, B leaves</source>
        <extracomment>ja: メニュー。A デ選ビ、B デ戻ル</extracomment>
        <translation>the menu: A chooses, B leaves</translation>
    </message>
    <message>
        <source>In the name dialog:</source>
        <extracomment>ja: 名前ノ入力デハ:</extracomment>
        <translation>In the name dialog:</translation>
    </message>
    <message>
        <source>up, down</source>
        <extracomment>ja: 上, 下</extracomment>
        <translation>up, down</translation>
    </message>
    <message>
        <source>choose a character</source>
        <extracomment>ja: 文字ヲ選ブ</extracomment>
        <translation>choose a character</translation>
    </message>
    <message>
        <source>left, right</source>
        <extracomment>ja: 左, 右</extracomment>
        <translation>left, right</translation>
    </message>
    <message>
        <source>move the cursor</source>
        <extracomment>ja: カーソルヲ動カス</extracomment>
        <translation>move the cursor</translation>
    </message>
    <message>
        <source>A, B</source>
        <extracomment>ja: A, B</extracomment>
        <translation>A, B</translation>
    </message>
    <message>
        <source>confirm, delete the character</source>
        <extracomment>ja: 決メル, 文字ヲ消ス</extracomment>
        <translation>confirm, delete the character</translation>
    </message>
    <message>
        <source>F11</source>
        <extracomment>ja: F11</extracomment>
        <translation>F11</translation>
    </message>
    <message>
        <source>fullscreen; again to leave it</source>
        <extracomment>ja: 全画面。モウ一度デ戻ル</extracomment>
        <translation>fullscreen; again to leave it</translation>
    </message>
    <message>
        <source>Start a game</source>
        <extracomment>ja: 遊戯ヲ始メル</extracomment>
        <translation>Start a game</translation>
    </message>
    <message>
        <source>Move left</source>
        <extracomment>ja: 左ヘ動カス</extracomment>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Move right</source>
        <extracomment>ja: 右ヘ動カス</extracomment>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Turn</source>
        <extracomment>ja: 回ス</extracomment>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>ja: 落トス</extracomment>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>ja: 一時停止</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sound on and off</source>
        <extracomment>ja: 音ヲ消ス・鳴ラス</extracomment>
        <translation>Sound on and off</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>ja: 新シイ遊戯</extracomment>
        <translation>New game</translation>
    </message>
    <message>
        <source>Window larger</source>
        <extracomment>ja: 窓ヲ大キク</extracomment>
        <translation>Window larger</translation>
    </message>
    <message>
        <source>Window smaller</source>
        <extracomment>ja: 窓ヲ小サク</extracomment>
        <translation>Window smaller</translation>
    </message>
    <message>
        <source>Window at its own size</source>
        <extracomment>ja: 窓ヲ元ノ大キサニ</extracomment>
        <translation>Window at its own size</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <extracomment>ja: 全画面</extracomment>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Controls and version</source>
        <extracomment>ja: 遊ビ方ト版</extracomment>
        <translation>Controls and version</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>ja: メニュー</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>ja: 閉ジル</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <extracomment>ja: 十字キー左</extracomment>
        <translation>D-pad left</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <extracomment>ja: 十字キー右</extracomment>
        <translation>D-pad right</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <extracomment>ja: 十字キー上</extracomment>
        <translation>D-pad up</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <extracomment>ja: 十字キー下</extracomment>
        <translation>D-pad down</translation>
    </message>
    <message>
        <source>Stick up</source>
        <extracomment>ja: スティック上</extracomment>
        <translation>Stick up</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>ja: A</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>ja: B</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>ja: X</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>ja: Y</extracomment>
        <translation>Y</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <extracomment>ja: 左ショルダー</extracomment>
        <translation>Left shoulder</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <extracomment>ja: 右ショルダー</extracomment>
        <translation>Right shoulder</translation>
    </message>
    <message>
        <source>Right, +</source>
        <extracomment>ja: →, +</extracomment>
        <translation>Right, +</translation>
    </message>
    <message>
        <source>twice as fast, up to 8×</source>
        <extracomment>ja: 倍ノ速サ、8倍マデ</extracomment>
        <translation>twice as fast, up to 8×</translation>
    </message>
    <message>
        <source>D-pad right, left</source>
        <extracomment>ja: 十字キー右, 左</extracomment>
        <translation>D-pad right, left</translation>
    </message>
    <message>
        <source>faster, slower</source>
        <extracomment>ja: 速ク、遅ク</extracomment>
        <translation>faster, slower</translation>
    </message>
    <message>
        <source>Left, -</source>
        <extracomment>ja: ←, -</extracomment>
        <translation>Left, -</translation>
    </message>
    <message>
        <source>half as fast, down to 1×</source>
        <extracomment>ja: 半分ノ速サ、1倍マデ</extracomment>
        <translation>half as fast, down to 1×</translation>
    </message>
    <message>
        <source>hold; again to go on</source>
        <extracomment>ja: 止メル。モウ一度デ続ケル</extracomment>
        <translation>hold; again to go on</translation>
    </message>
    <message>
        <source>hold, go on; at the end, stop</source>
        <extracomment>ja: 止メル、続ケル。終ワリデハ観終ワル</extracomment>
        <translation>hold, go on; at the end, stop</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>ja: Escape</extracomment>
        <translation>Escape</translation>
    </message>
    <message>
        <source>stop watching</source>
        <extracomment>ja: 観終ワル</extracomment>
        <translation>stop watching</translation>
    </message>
    <message>
        <source>at the end, stop; held, practise from there</source>
        <extracomment>ja: 終ワリデハ観終ワル。止メテアレバ其処カラ練習</extracomment>
        <translation>at the end, stop; held, practise from there</translation>
    </message>
    <message>
        <source>Home, End</source>
        <extracomment>ja: Home, End</extracomment>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>to the start, the end</source>
        <extracomment>ja: 始メ、終ワリヘ</extracomment>
        <translation>to the start, the end</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <extracomment>ja: Page Up, Page Down</extracomment>
        <translation>Page Up, Page Down</translation>
    </message>
    <message>
        <source>ten seconds back, on</source>
        <extracomment>ja: 十秒戻ル、進ム</extracomment>
        <translation>ten seconds back, on</translation>
    </message>
    <message>
        <source>Comma, Period</source>
        <extracomment>ja: カンマ, ピリオド</extracomment>
        <translation>Comma, Period</translation>
    </message>
    <message>
        <source>a step back, on</source>
        <extracomment>ja: 一歩戻ル、進ム</extracomment>
        <translation>a step back, on</translation>
    </message>
    <message>
        <source>D-pad up, down</source>
        <extracomment>ja: 十字キー上, 下</extracomment>
        <translation>D-pad up, down</translation>
    </message>
    <message>
        <source>[, ]</source>
        <extracomment>ja: [, ]</extracomment>
        <translation>[, ]</translation>
    </message>
    <message>
        <source>before the last, the next chain</source>
        <extracomment>ja: 前、次ノ連鎖ノ前ヘ</extracomment>
        <translation>before the last, the next chain</translation>
    </message>
    <message>
        <source>Left, right shoulder</source>
        <extracomment>ja: 左, 右ショルダー</extracomment>
        <translation>Left, right shoulder</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>ja: K</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>the keys pressed, off and on</source>
        <extracomment>ja: 押サレタキーヲ消ス、出ス</extracomment>
        <translation>the keys pressed, off and on</translation>
    </message>
    <message>
        <source>held: a practice game from there</source>
        <extracomment>ja: 止メタ所カラ練習</extracomment>
        <translation>held: a practice game from there</translation>
    </message>
    <message>
        <source>While watching:</source>
        <extracomment>ja: 記録ヲ観ル間:</extracomment>
        <translation>While watching:</translation>
    </message>
</context>
<context>
    <name>ControlsBox</name>
    <message>
        <source>A game controller</source>
        <extracomment>ja: ゲームコントローラー</extracomment>
        <translation>A game controller</translation>
    </message>
    <message>
        <source>Keys and buttons…</source>
        <extracomment>ja: キー・ボタン…</extracomment>
        <translation>Keys and buttons…</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>another program holds the lock on the folder %1</source>
        <extracomment>ja: 別ノプログラムガ フォルダ %1 ヲ押サエテイマス</extracomment>
        <translation>another program holds the lock on the folder %1</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <extracomment>ja: ファイルデハナク フォルダデス</extracomment>
        <translation>a folder, not a regular file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>ja: 普通ノファイルデハアリマセン</extracomment>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>ja: %1 MiB ヨリ大キイ</extracomment>
        <translation>larger than %1 MiB</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>ja: フォルダ %1 ヲ作レマセン: %2</extracomment>
        <translation>cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1</source>
        <extracomment>ja: 音ヲ出セマセン: %1</extracomment>
        <translation>Cannot open the sound output: %1</translation>
    </message>
    <message>
        <source>To play without sound, start the game with SDL_AUDIODRIVER=dummy.</source>
        <extracomment>ja: 音無シデ遊ブニハ SDL_AUDIODRIVER=dummy ヲ付ケテ起動シマス。</extracomment>
        <translation>To play without sound, start the game with SDL_AUDIODRIVER=dummy.</translation>
    </message>
    <message>
        <source>Cannot open the wave: %1</source>
        <extracomment>ja: 波形ヲ開ケマセン: %1</extracomment>
        <translation>Cannot open the wave: %1</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <extracomment>ja: 許可ガアリマセン</extracomment>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <extracomment>ja: 許サレナイ操作デス</extracomment>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <extracomment>ja: 読ムダケノファイルシステムデス</extracomment>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <extracomment>ja: 装置ニ空キガアリマセン</extracomment>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <extracomment>ja: ディスクノ割リ当テヲ超エマシタ</extracomment>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <extracomment>ja: ファイルモフォルダモアリマセン</extracomment>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <extracomment>ja: フォルダデハアリマセン</extracomment>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <extracomment>ja: フォルダデス</extracomment>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>File name too long</source>
        <extracomment>ja: ファイル名ガ長過ギマス</extracomment>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <extracomment>ja: シンボリックリンクガ多過ギマス</extracomment>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <extracomment>ja: 入出力ノ誤リデス</extracomment>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <extracomment>ja: 開イタファイルガ多過ギマス</extracomment>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <extracomment>ja: メモリガ足リマセン</extracomment>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>File too large</source>
        <extracomment>ja: ファイルガ大キ過ギマス</extracomment>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <extracomment>ja: 装置ガ使ワレテイマス</extracomment>
        <translation>Device or resource busy</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>practice</source>
        <extracomment>ja: 練習</extracomment>
        <translation>practice</translation>
    </message>
    <message>
        <source>The last 50 games</source>
        <extracomment>ja: 最近 50 遊戯ノ点</extracomment>
        <translation>The last 50 games</translation>
    </message>
    <message>
        <source>Ended</source>
        <extracomment>ja: 終ワリ</extracomment>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>ja: 点</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>ja: 長サ</extracomment>
        <translation>Length</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>ja: 表</extracomment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Games played</source>
        <extracomment>ja: 遊ンダ数</extracomment>
        <translation>Games played</translation>
    </message>
    <message>
        <source>Time played</source>
        <extracomment>ja: 遊ンダ時間</extracomment>
        <translation>Time played</translation>
    </message>
    <message>
        <source>Best score</source>
        <extracomment>ja: 最高点</extracomment>
        <translation>Best score</translation>
    </message>
    <message>
        <source>Best chain</source>
        <extracomment>ja: 最長ノ連鎖</extracomment>
        <translation>Best chain</translation>
    </message>
    <message>
        <source>Mean of the last 10</source>
        <extracomment>ja: 最近 10 遊戯ノ平均</extracomment>
        <translation>Mean of the last 10</translation>
    </message>
    <message>
        <source>Mean of all</source>
        <extracomment>ja: 全テノ平均</extracomment>
        <translation>Mean of all</translation>
    </message>
    <message>
        <source>Practice not counted</source>
        <extracomment>ja: 練習ハ数ニ入ラナイ</extracomment>
        <translation>Practice not counted</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>falling-pair puzzle game with little night creatures</source>
        <extracomment>ja: 小サナ夜ノ生キ物ガ二ツ組デ落チテ来ル パズル</extracomment>
        <translation>falling-pair puzzle game with little night creatures</translation>
    </message>
</context>
<context>
    <name>KeptTable</name>
    <message>
        <source>The recording of this score was not kept either.</source>
        <extracomment>ja: コノ点ノ記録モ残セマセン。</extracomment>
        <translation>The recording of this score was not kept either.</translation>
    </message>
    <message>
        <source>The score is kept, but its recording could not be written. It will be tried again when the game closes:</source>
        <extracomment>ja: 点ハ残シマシタガ、ソノ記録ハ書キ込メマセン。遊戯ヲ閉ジル時ニモウ一度試シマス:</extracomment>
        <translation>The score is kept, but its recording could not be written. It will be tried again when the game closes:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <extracomment>ja: 新シイ遊戯(&amp;N)</extracomment>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>ja: 一時停止(&amp;P)</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>ja: 再開(&amp;P)</extracomment>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>&amp;%1×</source>
        <extracomment>ja: %1倍(&amp;%1)</extracomment>
        <translation>&amp;%1×</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>ja: 音(&amp;M)</extracomment>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>ja: 言語(&amp;L)</extracomment>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>The &amp;desktop&apos;s (%1)</source>
        <extracomment>ja: デスクトップノ言語 (%1)</extracomment>
        <translation>The &amp;desktop&apos;s (%1)</translation>
    </message>
    <message>
        <source>&amp;Controls and version…</source>
        <extracomment>ja: 遊ビ方ト版(&amp;H)…</extracomment>
        <translation>&amp;Controls and version…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>ja: 閉ジル(&amp;C)</extracomment>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <extracomment>ja: 観ル(&amp;W)</extracomment>
        <translation>&amp;Watch</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <extracomment>ja: 全画面(&amp;F)</extracomment>
        <translation>&amp;Fullscreen</translation>
    </message>
    <message>
        <source>C&amp;olour-safe</source>
        <extracomment>ja: 見分ケ易イ色(&amp;O)</extracomment>
        <translation>C&amp;olour-safe</translation>
    </message>
    <message>
        <source>&amp;Last game</source>
        <extracomment>ja: 最後ノ遊戯(&amp;L)</extracomment>
        <translation>&amp;Last game</translation>
    </message>
    <message>
        <source>&amp;Games…</source>
        <extracomment>ja: 遊戯ノ記録(&amp;G)…</extracomment>
        <translation>&amp;Games…</translation>
    </message>
    <message>
        <source>&amp;Keys and buttons…</source>
        <extracomment>ja: キー・ボタン(&amp;K)…</extracomment>
        <translation>&amp;Keys and buttons…</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <extracomment>ja: 此処カラ遊ブ(&amp;A)</extracomment>
        <translation>Play from &amp;here</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>End the game under way?</source>
        <extracomment>ja: 此ノ遊戯ヲ終エマスカ？</extracomment>
        <translation>End the game under way?</translation>
    </message>
    <message>
        <source>Its score goes into the table if it earns a place.</source>
        <extracomment>ja: 点ハ表ニ入ル程ナラ残リマス。</extracomment>
        <translation>Its score goes into the table if it earns a place.</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Practice</source>
        <extracomment>ja: 練習</extracomment>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>Recordings</name>
    <message>
        <source>a place in the table is 1 to 6: %1</source>
        <extracomment>ja: 順位ハ 1 カラ 6 マデ: %1</extracomment>
        <translation>a place in the table is 1 to 6: %1</translation>
    </message>
    <message>
        <source>entry %1 of the table has no recording</source>
        <extracomment>ja: %1 位ノ記録ハアリマセン</extracomment>
        <translation>entry %1 of the table has no recording</translation>
    </message>
    <message>
        <source>%1: recorded %2, reached %3</source>
        <extracomment>ja: %1: 記録 %2 点、再生 %3 点</extracomment>
        <translation>%1: recorded %2, reached %3</translation>
    </message>
    <message>
        <source>as recorded</source>
        <extracomment>ja: 記録通リ</extracomment>
        <translation>as recorded</translation>
    </message>
    <message>
        <source>goes astray at line %1</source>
        <extracomment>ja: %1 行目デ外レル</extracomment>
        <translation>goes astray at line %1</translation>
    </message>
    <message>
        <source>the game does not end</source>
        <extracomment>ja: 遊戯ガ終ワラナイ</extracomment>
        <translation>the game does not end</translation>
    </message>
    <message>
        <source>the score or the well at the end differs</source>
        <extracomment>ja: 終ワリノ井戸ガ違ウ</extracomment>
        <translation>the score or the well at the end differs</translation>
    </message>
    <message>
        <source>no games kept</source>
        <extracomment>ja: 残シタ遊戯ハアリマセン</extracomment>
        <translation>no games kept</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>no such file</source>
        <extracomment>ja: ファイルガアリマセン</extracomment>
        <translation>no such file</translation>
    </message>
    <message>
        <source>not a recording of Wispet&apos;s</source>
        <extracomment>ja: Wispet ノ記録デハナイ</extracomment>
        <translation>not a recording of Wispet&apos;s</translation>
    </message>
    <message>
        <source>a recording of a newer format (%1) than this game reads (%2)</source>
        <extracomment>ja: 此ノ遊戯ガ読ム形式 (%2) ヨリ新シイ形式 (%1) ノ記録</extracomment>
        <translation>a recording of a newer format (%1) than this game reads (%2)</translation>
    </message>
    <message>
        <source>a name that cannot be read</source>
        <extracomment>ja: 読メナイ名前</extracomment>
        <translation>a name that cannot be read</translation>
    </message>
    <message>
        <source>a score that cannot be read</source>
        <extracomment>ja: 読メナイ点</extracomment>
        <translation>a score that cannot be read</translation>
    </message>
    <message>
        <source>a row of the well that cannot be read</source>
        <extracomment>ja: 読メナイ井戸ノ段</extracomment>
        <translation>a row of the well that cannot be read</translation>
    </message>
    <message>
        <source>the header is cut short: it lacks the name, the score or the well</source>
        <extracomment>ja: 頭書キガ途切レテイル: 名前、点、井戸ノ何レカガ無イ</extracomment>
        <translation>the header is cut short: it lacks the name, the score or the well</translation>
    </message>
    <message>
        <source>a line longer than %1 bytes</source>
        <extracomment>ja: %1 バイトヨリ長イ行</extracomment>
        <translation>a line longer than %1 bytes</translation>
    </message>
    <message>
        <source>a time that cannot be read</source>
        <extracomment>ja: 読メナイ時刻</extracomment>
        <translation>a time that cannot be read</translation>
    </message>
    <message>
        <source>more ticks than a game can hold</source>
        <extracomment>ja: 遊戯ニ収マラナイ程多クノ刻ミ</extracomment>
        <translation>more ticks than a game can hold</translation>
    </message>
    <message>
        <source>a time out of range</source>
        <extracomment>ja: 範囲外ノ時刻</extracomment>
        <translation>a time out of range</translation>
    </message>
    <message>
        <source>an empty line</source>
        <extracomment>ja: 空ノ行</extracomment>
        <translation>an empty line</translation>
    </message>
    <message>
        <source>not a line of a recording: %1</source>
        <extracomment>ja: 記録ノ行デハナイ: %1</extracomment>
        <translation>not a line of a recording: %1</translation>
    </message>
    <message>
        <source>a tick that cannot run</source>
        <extracomment>ja: 進メナイ刻ミ</extracomment>
        <translation>a tick that cannot run</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>ja: %1 行目: %2</extracomment>
        <translation>line %1: %2</translation>
    </message>
</context>
</TS>
