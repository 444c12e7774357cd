// A link to a route whose "current" marking the caller decides. The router's own link
// marks itself as the current page whenever the path lies under its target, which is
// wrong for the stage links (the build stage is not current on a view page).

import { useRouter } from "@tanstack/react-router";
import type { AnchorHTMLAttributes, MouseEvent } from "react";

type RouteLinkProps = Omit<AnchorHTMLAttributes<HTMLAnchorElement>, "href"> & { to: string };

export function RouteLink({ to, onClick, ...rest }: RouteLinkProps) {
  const router = useRouter();
  const href = router.history.createHref(router.buildLocation({ to } as never).href);
  const follow = (event: MouseEvent<HTMLAnchorElement>) => {
    onClick?.(event);
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.ctrlKey || event.shiftKey || event.altKey) {
      return;
    }
    event.preventDefault();
    void router.navigate({ to } as never);
  };
  return <a {...rest} href={href} onClick={follow} />;
}
