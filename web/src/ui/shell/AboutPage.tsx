import { createLazyRoute, Link } from "@tanstack/react-router";
import { PageFrame } from "./PageFrame";

const SECTIONS: readonly { heading: string; items: readonly string[] }[] = [
  {
    heading: "できること",
    items: [
      "学級・教室・教員・授業割り当てを入れると、時間割を自動で組みます。",
      "組んだ後は、コマを1つずつ入れ替えて直せます。教員や教室が重なった所（衝突）は、印を付けて知らせます。",
      "クラス別・教員別の表にして、印刷できます。",
      "教育課程表の書類を作り、Excel のファイルに書き出せます。",
    ],
  },
  {
    heading: "時間割の組み方",
    items: [
      "曜日と時限を決めてある授業と、合同授業を先に置きます。その後、教員が重ならない、教室が重ならない、授業を入れない時間を避ける、同じ日に同じ科目を重ねない、という条件を見ながら、残りの授業を置いていきます。",
    ],
  },
  {
    heading: "データの保存",
    items: [
      "入れた内容は、このパソコンの中にだけ保存され、外へは送られません。上の「ファイル」から書き出しておくと、控えになり、ほかのパソコンへ移せます。",
    ],
  },
];

function AboutPage() {
  return (
    <PageFrame title="このアプリについて" lead="学校の時間割を、このパソコンの中で自動で組むためのアプリです。">
      {SECTIONS.map(({ heading, items }) => (
        <section key={heading} className="card">
          <h2>{heading}</h2>
          {items.length > 1 ? (
            <ul>
              {items.map((item) => (
                <li key={item}>{item}</li>
              ))}
            </ul>
          ) : (
            <p>{items[0]}</p>
          )}
        </section>
      ))}
      <p>
        <Link to="/">← はじめに戻る</Link>
      </p>
    </PageFrame>
  );
}

export const Route = createLazyRoute("/about")({ component: AboutPage });
