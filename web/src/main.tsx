import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { RouterProvider } from "@tanstack/react-router";
import { engineStatusSource } from "./app/engine/engineStatus";
import { router } from "./app/router";
import "./app/shell/shell.css";

void engineStatusSource.start();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <RouterProvider router={router} />
  </StrictMode>,
);
