// The prompt that the user pastes, together with the photographed curriculum table, into an
// AI chat assistant. The assistant answers with the JSON that curriculumAnswer.ts reads;
// the sample answer at the end is checked against that reader by the tests.

const SAMPLE_TABLE = `| 教科 | 科目 | 標準単位 | 1年 | 2年 | 3年 | 計 |
|---|---|---|---|---|---|---|
| 国語 | 現代の国語 | 2 | 2 |  |  | 2 |
| 数学 | 数学Ⅱ | 4 |  | 3 | 2 | 5 |
| 数学 | 数学Ａ | 2 |  | ア2 |  | 0〜2 |
| 外国語 | 論理・表現Ⅰ | 2 |  | ア2 |  | 0〜2 |
| 芸術 | 音楽Ⅰ ┐ | 2 | 2 |  |  | 0〜2 |
| 芸術 | 書道Ⅰ ┘ | 2 |  |  |  |  |
| 商業 | 簿記 | 2 | 3 | (2) |  | 3〜5 |
| 商業 | ※販売実務 |  |  |  | 3 | 3 |
| 小計 |  |  | 7 | 7 | 5 |  |
| 総合的な探究の時間 |  |  | 1 | 1 | 1 | 3 |
| 特別活動（ホームルーム活動） |  |  | 1 | 1 | 1 | 3 |
| 合計 |  |  | 9 | 9 | 7 |  |

（表の上に「2026年度入学生 商業科（2）教育課程表」、下に「※は学校設定科目」と書いてある）`;

/** The correct answer for the sample table of the prompt. */
export const SAMPLE_ANSWER = `{
  "name": "2026年度入学生 商業科 教育課程表",
  "schoolName": "",
  "entryYear": "2026年度入学生",
  "schoolType": "highschool_vocational",
  "gradeColumns": [
    { "grade": 1, "department": "商業科", "course": "", "classCount": 2 },
    { "grade": 2, "department": "商業科", "course": "", "classCount": 2 },
    { "grade": 3, "department": "商業科", "course": "", "classCount": 2 }
  ],
  "rows": [
    { "category": "国語", "subject": "現代の国語", "units": [2, 0, 0], "standardUnits": 2, "completionMethod": "必修" },
    { "category": "数学", "subject": "数学II", "units": [0, 3, 2], "standardUnits": 4, "completionMethod": "" },
    { "category": "数学", "subject": "数学A", "units": [0, 2, 0], "groups": ["", "ア", ""], "standardUnits": 2, "completionMethod": "選択" },
    { "category": "外国語", "subject": "論理・表現I", "units": [0, 2, 0], "groups": ["", "ア", ""], "standardUnits": 2, "completionMethod": "選択" },
    { "category": "芸術", "subject": "音楽I", "units": [2, 0, 0], "groups": ["選択A", "", ""], "standardUnits": 2, "completionMethod": "選択" },
    { "category": "芸術", "subject": "書道I", "units": [2, 0, 0], "groups": ["選択A", "", ""], "standardUnits": 2, "completionMethod": "選択" },
    { "category": "商業", "subject": "簿記", "units": [3, 2, 0], "standardUnits": 2, "completionMethod": "選択" },
    { "category": "商業", "subject": "販売実務", "units": [0, 0, 3], "standardUnits": 0, "completionMethod": "" }
  ],
  "specialRows": [
    { "label": "総合的な探究の時間", "units": [1, 1, 1] },
    { "label": "特別活動（ホームルーム活動）", "units": [1, 1, 1] }
  ],
  "columnTotals": [9, 9, 7],
  "notes": [
    "芸術 音楽I・書道I 1年: 2行をかっこでくくって 2 が1つだけ書いてあったので、両方に 2 を入れ、群を「選択A」としました。",
    "商業 簿記 2年: (2) と書いてあったので 2 とし、選択としました。",
    "商業 販売実務: 先頭の ※ を外しました（※は学校設定科目）。標準単位の記載が無いので 0 としました。"
  ]
}`;

const TEMPLATE = `{
  "name": "書類の名前",
  "schoolName": "学校名",
  "entryYear": "入学年度",
  "schoolType": "highschool_general",
  "gradeColumns": [
    { "grade": 1, "department": "学科", "course": "コース・類型", "classCount": 0 }
  ],
  "rows": [
    { "category": "教科", "subject": "科目", "units": [0], "groups": [""], "standardUnits": 0, "completionMethod": "" }
  ],
  "specialRows": [
    { "label": "総合的な探究の時間", "units": [0] }
  ],
  "columnTotals": [0],
  "notes": ["読み取れなかった所・迷った所・備考の文"]
}`;

/** The whole prompt: Japanese prose in sections, each opened by a Markdown heading. */
export const CURRICULUM_PROMPT = `添付した教育課程表（PDF または写真。1枚でも、何枚でも）を読み取り、下の「出力の形」どおりの JSON にしてください。
この JSON は、時間割を作るアプリにそのまま貼り付けて使います。

## いちばん大事な決まり
- 答えは、このチャットの本文にそのまま書いてください。ファイル・ダウンロードのリンク・zip にはしないでください。
- 出力するのは JSON だけです。JSON の前にも後にも文を書かず、\`\`\` の印（コードブロック）でも囲まないでください。
- 表に人の名前が書いてあっても、どこにも書かないでください。
- 表に書いていないことを足さないでください。読み取れない所は 0 にして、notes に書いてください。

## 表が複数あるとき
- 表1枚（たいてい1ページ）ごとに、{ } を1つ作ります。入学年度や学科の違う表を、1つに混ぜないでください。
- 全部の表を、{ "documents": [ 表1, 表2, … ] } のように documents でまとめます。表が1枚だけなら、まとめなくてかまいません。
- 長くて1回に入りきらないときは、documents でまとめずに、表1枚ぶんの { } を順に書き、表を出し終えた所で止めてください。「続き」と言われたら、次の表から続けます。
- どちらのときも、JSON のほかに文は書かないでください。

## 出力の形（表1枚ぶん）
${TEMPLATE}

## それぞれの項目
- name: 入学年度（書いてあれば）、学科の名前、「教育課程表」をつなげます。例: 令和8年度入学生 工業科 教育課程表
- schoolName: 表に学校名が書いてあるときだけ入れます。無ければ "" にします。
- entryYear: 表に入学年度が書いてあるときだけ、書いてあるとおりに写します（数字は半角）。無ければ "" にします。
- schoolType: 次の3つのどれかです。
  - highschool_general: 高校の普通科（文系・理系などの類型も含みます）
  - highschool_vocational: 高校の専門学科（商業科・工業科など）と総合学科
  - juniorhigh: 中学校
- gradeColumns: 単位数（中学校は授業時数）の入った列を、左から順に1つずつ書きます。grade は学年（1 から）、department は学科、course はコース・類型です。
  - 例1: 普通科で、2年から文系と理系に分かれる表は、1年、2年文系、2年理系、3年文系、3年理系の5列です。
  - 例2: 機械科と電気科が、それぞれ 1・2・3・計 の列を持つ表は、計を除いて6列です。
  - 文系・理系の列と並んだ「共通」の列は、列にしません。その数は、文系・理系それぞれの列に入れます。
  - 計・合計・単位数の計 の列は、列にしません。
  - classCount は、学級の数が書いてあるとき（（2） や 2学級 など）だけ入れ、その学科のどの学年の列にも入れます。書いてなければ書きません。
- rows: 科目ごとに1行、表の上から順に書きます。
  - category は教科、subject は科目です。名前の中の空白は取り、先頭の ※ などの印も取ります。ローマ数字は半角の英字にします（Ⅰ は I、Ⅱ は II、Ⅲ は III）。
  - units は、列ごとの単位数を、gradeColumns と同じ順に、列と同じ数だけ並べます。
  - groups は、下の「選択の群」のとおりです。どの列にも群が無ければ書きません。
  - standardUnits は標準単位数です。2〜4 のような幅は小さいほうにします。書いてなければ 0 です。
  - completionMethod は 必修・選択必修・選択 のどれかです。群に入る科目は 選択 にします。分からなければ "" にします。
  - 小計・合計の行は書きません。学年ごとに分かれて書かれた同じ科目の行は、1行にまとめます。数の1つも無い行は書きません。
- specialRows: 科目でない行（総合的な探究の時間、特別活動・ホームルーム活動 など）を、略さない名前で書きます。無ければ [] です。
- columnTotals: 表に列ごとの合計（教科・科目、総合的な探究の時間、特別活動を合わせた数。高校ならたいてい 30 前後）が書いてあるときだけ、列の順に書きます。無ければ書きません。
- notes: 迷った所を1つ1行で、「科目と列、表にどう書いてあったか、どうしたか」の形で書きます。表の注意書きや備考も、全部書きます。無ければ [] です。

## 選択の群（その中から1科目を選ぶ、科目のまとまり）
- ア2・イ2・A2・①2 のように印の付いた数は、数を units に、印をその列の groups に入れます。
- 同じ列で同じ印の科目が、1つの群です。群の単位数は、列ごとに1回だけ数えます。
- かっこでくくった何行かに数が1つだけ書いてあるときは、くくられたどの行にもその数を入れ、群の名前を「選択A」「選択B」のように作ります（ほかの列で同じ組み合わせなら同じ名前にします）。そうしたことを notes に書きます。
- 学校設定科目の印のように、選ぶことを表さない印は、群にしません。

## 中学校のとき
- units の代わりに hours を使い、年間の授業時数（たとえば 140）を入れます。
- subject は "" にします。groups・standardUnits・completionMethod は書きません。
- 特別の教科 道徳、総合的な学習の時間、特別活動も rows に入れます。specialRows は [] です。

## 表の中の数の読み方
- 空欄・斜線・−・／ は 0 です。
- 2〜4、2-4、2・3、2,3 のように幅や数が2つ以上あるときは、小さいほうにして notes に書きます。
- (2)・〔2〕・[2] のようにかっこ付きの数は、その数にして、表の注意書きに別の意味が書いてなければ、その行を 選択 にします。
- △2・○2・※2・*2 のような印は取ります。表にそう書いてあるときだけ 選択 にし、そうでなければ notes に書きます。
- 2つの学年にまたがって書かれた数は、前の学年に入れ、後の学年は 0 にして、notes に書きます。
- 小数は小数のまま書きます。読み取れない数は 0 にして、notes に書きます。

## 見本
たとえば、次のような表があったとします（音楽Ⅰと書道Ⅰの行は、かっこでくくられています）。
${SAMPLE_TABLE}

正しい出力:
${SAMPLE_ANSWER}

## 出力する前に確かめること
- どの units・groups（中学校は hours）も、columnTotals も、数の個数が列の数と同じか。
- 列ごとに、rows と specialRows の数の合計（群は1回だけ）が、表の合計と合っているか。合わなければ読み直し、それでも合わなければ notes に書く。
- 表の下のほうの行（総合的な探究の時間、特別活動）が、正しい学年の列に入っているか。
- 人の名前が入っていないか。
- JSON のまわりに、ファイル・リンク・文・\`\`\` の印が付いていないか。`;
