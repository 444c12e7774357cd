import { createLazyRoute } from "@tanstack/react-router";
import { RoomView } from "./RoomView";

export const Route = createLazyRoute("/timetable/room")({ component: RoomView });
